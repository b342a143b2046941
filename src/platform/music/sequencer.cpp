/*
 * Advances the tracks of a song tick by tick and sends their due events to the synthesiser,
 * keeping back the controllers that steer the song. A branch moves a single track at once, while a
 * loop end is handed back to the tick, which moves all tracks together. Without a song a tick does
 * nothing, though rendering goes on, so notes can fade after a stop.
 */
#include "platform/music/sequencer.h"

#include <cstdio>

namespace {

// Controllers that steer the song and are never sent on.
constexpr int HMP_TRACK_BRANCH = 109;
constexpr int HMP_LOOP_END = 111;
constexpr int HMP_GLOBAL_BRANCH = 114;

// Branch values count from here: 130 names branch point 2.
constexpr int FIRST_BRANCH_VALUE = 128;

bool is_controller(const MidiEvent& event, int controller) {
    return event.command() == MIDI_CONTROL_CHANGE && event.data1 == controller;
}

}  // namespace

void SongSequencer::SetSong(HMPSong& song, bool loop) {
    song_ = &song;
    loop_ = loop;
    Rewind();
}

void SongSequencer::Rewind() {
    for (TrackCursor& track : song_->tracks)
        track.Rewind();
    synth_.ResetChannels();
}

void SongSequencer::Stop() {
    synth_.SilenceNotes();
    song_ = nullptr;
}

void SongSequencer::Tick() {
    if (!song_)
        return;

    // The jump waits until all tracks have played this tick. If several ask for a loop point, the
    // last one wins.
    bool any_active = false;
    std::optional<size_t> loop_point;
    for (TrackCursor& track : song_->tracks) {
        track.Advance(1);
        any_active |= !track.Ended();
        if (const std::optional<size_t> asked = PlayDueEvents(track))
            loop_point = asked;
    }

    if (!loop_)
        return;
    // Once all tracks have ended, the whole song restarts, even if a loop point was asked for.
    if (!any_active) {
        Rewind();
    } else if (loop_point) {
        for (TrackCursor& track : song_->tracks)
            JumpToBranchPoint(track, *loop_point, track.channel);
    }
}

std::optional<size_t> SongSequencer::PlayDueEvents(TrackCursor& track) {
    while (const std::optional<MidiEvent> event = track.NextDueEvent()) {
        if (is_controller(*event, HMP_TRACK_BRANCH)) {
            // After a jump the events at the new place wait for the next tick. A value or number
            // out of range is ignored, and the track reads on.
            if (event->data2 >= FIRST_BRANCH_VALUE &&
                JumpToBranchPoint(track, event->data2 - FIRST_BRANCH_VALUE, event->channel()))
                break;
        } else if (is_controller(*event, HMP_LOOP_END)) {
            return event->data2 & 0x7F;
        } else if (is_controller(*event, HMP_GLOBAL_BRANCH)) {
            std::printf("gbranch\n");
            break;
        } else {
            synth_.SendEvent(*event);
        }
    }
    return std::nullopt;
}

bool SongSequencer::JumpToBranchPoint(TrackCursor& track, size_t number, int channel) {
    if (number >= track.branch_points.size())
        return false;
    const BranchPoint& point = track.branch_points[number];
    track.SeekToPosition(point.target);
    synth_.ReplayBranchControllers(point, channel);
    return true;
}
