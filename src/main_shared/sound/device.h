// What both games' channels have in common.
#pragma once

#include "vecmat/fix.h"

constexpr int FULL_EFFECTS_VOLUME = 0x4000;

inline bool Digi_initialised;
inline int Digi_fx_volume = FULL_EFFECTS_VOLUME;
inline int Digi_max_channels = 8;
inline int Digi_next_channel;  // whose turn comes next, below Digi_max_channels

// A volume of the game as the device takes it, with the player's setting applied.
inline int device_volume(fix volume) {
    return fix_mul(Digi_fx_volume, volume);
}

void digi_channels_stop_all();
