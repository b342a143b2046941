// The settings of the platform itself. The game's own are in another file.
#pragma once

#include "misc/fixed_text.h"

constexpr int MIN_WINDOW_WIDTH = 320;
constexpr int MIN_WINDOW_HEIGHT = 240;

// FitMode. Any other value fits as FIT_LARGEST.
constexpr int FIT_LARGEST = 0;  // the largest 4:3 area
constexpr int FIT_INTEGER = 1;  // its width rounded down to a multiple of the frame's

// SwapInterval
constexpr int VSYNC_OFF = 0;
constexpr int VSYNC_ON = 1;
constexpr int VSYNC_SMART = 2;  // a late frame is shown at once

// PreferredGenMidiDevice. Any other value means none.
constexpr int GEN_MIDI_NONE = 0;
constexpr int GEN_MIDI_FLUIDSYNTH = 1;
constexpr int GEN_MIDI_NATIVE = 2;

constexpr int DEFAULT_MIDI_OUTPUT_DEVICE = -1;

// The fields are spelled like their keys in the file.
struct port_config {
    int WindowWidth = 800;
    int WindowHeight = 600;
    int FitMode = FIT_LARGEST;
    int Fullscreen = 0;
    float MouseScalar = 1.0F;
    int SwapInterval = VSYNC_OFF;
    FixedText<255> SoundFontPath = "TestSoundfont.sf2";
    bool NoOpenGL = false;
    int PreferredGenMidiDevice = GEN_MIDI_FLUIDSYNTH;

    int MidiOutputDevice = DEFAULT_MIDI_OUTPUT_DEVICE;  // kept for the run only
};

inline port_config plat_config;

// False when there was no file; it is then written with the defaults.
bool plat_load_config();
// A failure leaves the old file as it was, and is told on standard error.
bool plat_save_config();
