// The synthesiser that renders General MIDI from a SoundFont.
#pragma once

#include <memory>
#include <string_view>

#include "platform/music/midi.h"

class SoundFontSynth : public MidiSynth {
public:
    // After `Open`. Without a readable SoundFont the synthesiser renders silence.
    virtual void LoadSoundFont(std::string_view path) = 0;
};

// Null when there is no memory for it.
std::unique_ptr<SoundFontSynth> create_fluid_synth();
