/*
 * Forwards MIDI events to an output device and scales channel volumes on the way. Each channel's
 * requested volume is remembered apart from the master volume, so a change of either can be
 * combined with the other. Send and SendChannelVolume rely on their caller to hold the mutex and
 * to have checked the output.
 */
#include "platform/music/hardware_synth.h"

#include <cstdio>

namespace {

constexpr int FULL_VOLUME = 127;
constexpr int PITCH_BEND_CENTER_HIGH = 0x40;

}  // namespace

void MidiWin32Synth::SendEvent(const MidiEvent& event) {
    const std::scoped_lock lock(mutex_);
    if (!output_ || !event.is_channel_message())
        return;
    if (event.command() == MIDI_CONTROL_CHANGE && event.data1 == MIDI_VOLUME) {
        channel_volumes_[event.channel()] = event.data2;
        SendChannelVolume(event.channel());
    } else {
        Send(event);
    }
}

void MidiWin32Synth::ResetChannels() {
    // No lock is taken here, because SendEvent takes it for each message and the mutex is not
    // recursive. The zero volume is remembered too, so a channel stays at 0 until a volume event
    // raises it.
    for (int channel = 0; channel < NUM_MIDI_CHANNELS; channel++) {
        for (const int controller : {MIDI_RESET_CONTROLLERS, MIDI_ALL_NOTES_OFF, MIDI_VOLUME,
                                     MIDI_VOLUME_FINE, MIDI_BANK_SELECT})
            SendController(channel, controller, 0);
        SendEvent(midi_event(MIDI_PROGRAM_CHANGE, channel, 0));
        SendEvent(midi_event(MIDI_PITCH_BEND, channel, 0, PITCH_BEND_CENTER_HIGH));
    }
}

void MidiWin32Synth::ApplyVolume(int volume) {
    const std::scoped_lock lock(mutex_);
    // Stored even without an output, so that it applies to volume events sent after one is opened.
    volume_ = volume;
    if (!output_)
        return;
    for (int channel = 0; channel < NUM_MIDI_CHANNELS; channel++) {
        if (!SendChannelVolume(channel))
            break;
    }
}

bool MidiWin32Synth::Send(const MidiEvent& event) {
    // The status goes in the lowest byte: 0x90, 60, 100 is sent as 0x643C90.
    const int error = output_->send(event.status | event.data1 << 8 | event.data2 << 16);
    if (error != 0)
        std::fprintf(stderr, "Failed to write short event with error code %d\n", error);
    return error == 0;
}

bool MidiWin32Synth::SendChannelVolume(int channel) {
    // A channel volume of 100 under a master volume of 64 is sent as 50.
    const int scaled = channel_volumes_[channel] * volume_ / FULL_VOLUME;
    return Send(midi_event(MIDI_CONTROL_CHANGE, channel, MIDI_VOLUME, scaled));
}
