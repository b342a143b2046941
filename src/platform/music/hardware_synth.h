// The synthesiser that is one of the machine's MIDI outputs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/music/midi.h"
#include "platform/os/midi_output.h"

class MidiWin32Synth final : public MidiSynth {
public:
    using OpenOutput = std::unique_ptr<MidiOutput> (*)();

    // When `open_output` gives no device, the synthesiser stays silent.
    explicit MidiWin32Synth(OpenOutput open_output) : open_output_(open_output) {}

    Kind SynthKind() const override { return Kind::HARDWARE; }
    void Open() override { output_ = open_output_(); }
    void Close() override { output_.reset(); }
    void SendEvent(const MidiEvent& event) override;
    void ResetChannels() override;
    void ApplyVolume(int volume) override;

private:
    bool Send(const MidiEvent& event);
    bool SendChannelVolume(int channel);

    OpenOutput open_output_;
    std::unique_ptr<MidiOutput> output_;

    // A device has no master volume, so the volumes that the song sets are scaled on their way.
    std::mutex mutex_;
    std::array<uint8_t, NUM_MIDI_CHANNELS> channel_volumes_{};
    int volume_ = 127;
};
