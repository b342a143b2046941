// Writes HMP songs.
#pragma once

#include <span>
#include <vector>

#include "sample_data/writer.h"

namespace sample {

constexpr int TICKS_PER_SECOND = 120;

struct Note {
    int tick;
    int length;
    int key;
    int velocity;
};

struct Track {
    int channel;
    int program;
    int volume;
    int pan;
    std::vector<Note> notes;
};

// A song that, when looped, goes back from `end_tick` to `loop_tick`. Notes are cut off at the end.
Bytes hmp_file(std::span<const Track> tracks, int loop_tick, int end_tick);

}  // namespace sample
