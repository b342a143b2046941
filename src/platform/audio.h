// The sound device and its channels for sound effects. Main thread only.
//
// Without a device every operation does nothing, and so does one on a channel that does not exist.
#pragma once

#include <cstdint>
#include <span>

constexpr int NUM_AUDIO_CHANNELS = 32;
constexpr int NO_IDLE_CHANNEL = 0xFFFE;
constexpr int CHANNEL_FULL_VOLUME = 0x8000;
constexpr int CHANNEL_PAN_CENTER = 0x8000;  // 0 is hard left, 0xFFFF hard right
constexpr int WHOLE_SOUND = -1;             // as either loop point

// 0 on success; 1, after a warning, when there is no sound device.
int plat_init_audio();
void plat_shutdown_audio();

// Takes a copy of the unsigned 8-bit mono samples. They loop as a whole until told otherwise.
void plat_channel_load(int channel, std::span<const uint8_t> samples, int rate);

// In samples; between loading and playing.
void plat_channel_loop_points(int channel, int start, int end);

void plat_channel_pan(int channel, int pan);
void plat_channel_volume(int channel, int volume);
void plat_channel_pan_volume(int channel, int volume, int pan);
void plat_channel_play(int channel, bool loop);
void plat_channel_stop(int channel);

// A channel that was never played is neither playing nor stopped.
bool plat_channel_playing(int channel);
bool plat_channel_stopped(int channel);

// The lowest channel that is not playing, or NO_IDLE_CHANNEL.
int plat_find_idle_channel();
