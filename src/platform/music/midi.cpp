/*
 * Builds bulk operations out of single controller messages. All of them pass through the virtual
 * SendEvent, so a synthesiser that treats volume specially also does so for replayed controllers.
 */
#include "platform/music/midi.h"

void MidiSynth::SilenceNotes() {
    for (int channel = 0; channel < NUM_MIDI_CHANNELS; channel++)
        SendController(channel, MIDI_ALL_NOTES_OFF, 0);
}

void MidiSynth::ReplayBranchControllers(const BranchPoint& point, int channel) {
    for (const auto [controller, value] : point.controllers)
        SendController(channel, controller, value);
}

void MidiSynth::SendController(int channel, int controller, int value) {
    SendEvent(midi_event(MIDI_CONTROL_CHANGE, channel, controller, value));
}
