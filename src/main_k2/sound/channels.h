// The game's channels: they ration the device's voices, and take turns.
#pragma once

#include "platform/audio.h"
#include "sound/device.h"

constexpr int MAX_CHANNELS = 32;

struct sound_request {
    int loaded_sound;
    fix volume;
    fix pan;
    bool looping = false;
    int loop_start = WHOLE_SOUND, loop_end = WHOLE_SOUND;
    int owner = -1;  // a sound object
};

// The channel, or -1. The sound keeps it to its end when it loops, has an owner or is louder than
// 1.0; any other makes way when its turn comes round.
int digi_channel_start(const sound_request& request);

// These accept a channel of -1.
void digi_channel_stop(int channel);
bool digi_channel_is_playing(int channel);
void digi_channel_set_volume(int channel, fix volume);
void digi_channel_set_pan(int channel, fix pan);

// The sound plays on, but without an owner and no longer sure of its channel.
void digi_channel_detach_object(int channel);

// -1 when it is not playing.
int digi_find_channel_of_sound(int loaded_sound);
