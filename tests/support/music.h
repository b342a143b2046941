// The synthesiser, the Ogg decoder and the music threads.
//
// There are no real threads: their bodies take their turns whenever the virtual clock is advanced
// or slept on, so music costs no waiting and falls on the same moments in every run.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/music/midi.h"

namespace test {

// The events sent from one start of a song to the next; a song that rewinds starts again.
struct MidiSong {
    uint64_t time_us;
    std::vector<MidiEvent> events;
};

const std::vector<MidiSong>& midi_songs_played();
void forget_songs();

// A file that the stand-in decoder takes for Ogg Vorbis. All its 16-bit samples are `level`.
std::vector<uint8_t> fake_ogg_file(double seconds, int rate = 44100, int16_t level = 1);

// For the clock: advances it through every turn that is due up to the given time.
void run_audio_threads_until(uint64_t time_us);

}  // namespace test
