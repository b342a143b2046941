// Music on the sound device: one stream of 16-bit stereo, and one source for a whole decoded song.
#pragma once

#include <cstdint>
#include <span>

// The two threads that feed the stream. It belongs to the one that opened it; for the other, every
// operation does nothing and there is never room.
enum class MusicFeed { MIDI, CD };

constexpr int plat_music_render_rate() {
    return 48000;
}

// The CD takes the stream away from MIDI; MIDI gets it only while it is closed.
void plat_music_stream_open(MusicFeed feed);
void plat_music_stream_close(MusicFeed feed);

// For the buffers that this feed queues from now on.
void plat_music_stream_set_rate(MusicFeed feed, int rate);

// A feed's round: reclaim, queue while there is room, keep playing.
void plat_music_stream_reclaim(MusicFeed feed);
bool plat_music_stream_has_room(MusicFeed feed);
void plat_music_stream_queue(MusicFeed feed, std::span<const int16_t> samples);
void plat_music_stream_keep_playing(MusicFeed feed);

// True when nothing of this feed is playing.
bool plat_music_stream_idle(MusicFeed feed);

// Makes the next start of the stream a planned one, not reported as an underrun.
void plat_music_stream_rearm(MusicFeed feed);

// The rest is for the main thread.

void plat_set_music_gain(int volume);  // 0..127

// Plays interleaved stereo, in place of the song before it.
void hq_music_start_source(int rate, std::span<const float> samples, bool loop);
void hq_music_stop_source();
