// Plays a song by handing its events to a synthesiser as they fall due.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/music/hmp_song.h"

class SongSequencer {
public:
    explicit SongSequencer(MidiSynth& synth) : synth_(synth) {}

    // The song stays the caller's, and must live until `Stop`.
    void SetSong(HMPSong& song, bool loop);
    void Rewind();
    void Stop();
    void Tick();
    void RenderSamples(std::span<int16_t> samples) { synth_.RenderSamples(samples); }

private:
    // Gives the loop point that the track asks the whole song to return to, if it does.
    std::optional<size_t> PlayDueEvents(TrackCursor& track);
    bool JumpToBranchPoint(TrackCursor& track, size_t number, int channel);

    MidiSynth& synth_;
    HMPSong* song_ = nullptr;
    bool loop_ = false;
};
