// The game's channels: sounds take turns in a few slots, each on a voice of the device.
#pragma once

#include "sound/device.h"

constexpr int MAX_CHANNELS = 16;
constexpr int NO_VOICE = -1;

struct sound_request {
    int loaded_sound;
    fix volume;
    fix pan;
    bool looping = false;
};

// The voice, or NO_VOICE. Only a sound louder than 1.0 is passed over when its slot's turn comes.
int digi_channel_start(const sound_request& request);

// The voice plays on outside the rotation, where no other sound cuts it off.
void digi_channel_release_voice(int voice);
