// HMP songs: MIDI tracks with branch points, through which a song loops without restarting.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/music/midi.h"

class ByteReader;

// One track, and how far it has been played.
class TrackCursor {
public:
    void Rewind();
    void Advance(int ticks) { tick_ += ticks; }
    std::optional<MidiEvent> NextDueEvent();

    // To the first event at or after a byte position; with none, the track ends.
    void SeekToPosition(uint32_t target);

    bool Ended() const { return index_ >= events.size(); }

    int channel = 0;  // on which a loop point's controllers are replayed
    std::vector<MidiEvent> events;
    std::vector<BranchPoint> branch_points;

private:
    void MoveTo(size_t index, uint64_t from_tick);

    size_t index_ = 0;
    uint64_t tick_ = 0;
    uint64_t next_event_tick_ = 0;
};

class HMPSong {
public:
    // Damaged data gives as much of the song as could be read.
    explicit HMPSong(std::span<const uint8_t> data);

    uint32_t tick_rate = 0;  // ticks a second
    std::vector<TrackCursor> tracks;

private:
    void ReadTrack(ByteReader& in);
    void ReadBranchTable(std::span<const uint8_t> data, uint32_t offset);
};
