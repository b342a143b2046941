// The sound of the one movie that is playing. Main thread only.
#pragma once

#include <cstdint>
#include <span>

enum class MovieSampleWidth { SIGNED_16 = 1, UNSIGNED_8 = 2 };

void plat_movie_audio_open(MovieSampleWidth width, int rate, bool stereo);
void plat_movie_audio_close();

// Plays the block after those queued before it. It is dropped when 100 are waiting.
void plat_movie_audio_queue(std::span<const uint8_t> samples);

void plat_movie_audio_pause();
void plat_movie_audio_resume();
