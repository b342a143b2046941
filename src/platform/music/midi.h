// MIDI events, and the synthesisers that play them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

constexpr int NUM_MIDI_CHANNELS = 16;

// The high four bits of a status byte; the low four are the channel.
enum MidiCommand : uint8_t {
    MIDI_NOTE_OFF = 0x80,
    MIDI_NOTE_ON = 0x90,
    MIDI_KEY_PRESSURE = 0xA0,
    MIDI_CONTROL_CHANGE = 0xB0,
    MIDI_PROGRAM_CHANGE = 0xC0,
    MIDI_CHANNEL_PRESSURE = 0xD0,
    MIDI_PITCH_BEND = 0xE0,
};

enum MidiController : uint8_t {
    MIDI_BANK_SELECT = 0,
    MIDI_VOLUME = 7,
    MIDI_VOLUME_FINE = 39,
    MIDI_RESET_CONTROLLERS = 121,
    MIDI_ALL_NOTES_OFF = 123,
};

struct MidiEvent {
    uint8_t status = 0;
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    uint32_t delta = 0;     // ticks after the event before it
    uint32_t position = 0;  // bytes from the start of its track's events

    int command() const { return status & 0xF0; }
    int channel() const { return status & 0x0F; }

    // Synthesisers ignore all other events.
    bool is_channel_message() const { return status >= 0x80 && status <= 0xEF; }
};

constexpr MidiEvent midi_event(MidiCommand command, int channel, int data1, int data2 = 0) {
    return {static_cast<uint8_t>(command | channel), static_cast<uint8_t>(data1),
            static_cast<uint8_t>(data2)};
}

// A place in a track that can be jumped to, with the controller values that hold there.
struct BranchPoint {
    struct Setting {
        uint8_t controller;
        uint8_t value;
    };

    uint32_t target = 0;  // as MidiEvent::position
    std::vector<Setting> controllers;
};

class MidiSynth {
public:
    enum class Kind {
        RENDERS_SAMPLES = 1,  // the music thread streams what it renders
        HARDWARE = 2,         // the music thread only keeps time
    };

    virtual ~MidiSynth() = default;

    virtual Kind SynthKind() const { return Kind::RENDERS_SAMPLES; }
    virtual void UseSampleRate(int /*rate*/) {}
    virtual void Open() {}
    virtual void Close() {}
    virtual void SendEvent(const MidiEvent& event) = 0;

    // Fills the block with interleaved stereo.
    virtual void RenderSamples(std::span<int16_t> /*samples*/) {}

    // Leaves every channel at volume 0, for the song to raise.
    virtual void ResetChannels() = 0;

    // 0..127. Unlike the rest, this is called from the main thread while a song plays.
    virtual void ApplyVolume(int /*volume*/) {}

    void SilenceNotes();
    void ReplayBranchControllers(const BranchPoint& point, int channel);

protected:
    void SendController(int channel, int controller, int value);
};

class DummyMidiSynth final : public MidiSynth {
public:
    void SendEvent(const MidiEvent&) override {}
    void ResetChannels() override {}
};
