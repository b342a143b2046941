// How a sound in the mine reaches the listener.
#pragma once

#include "world/object.h"

constexpr fix DEFAULT_SOUND_RANGE = 256.0_fix;
constexpr fix PAN_CENTRE = 0x7FFF;

// A positioned sound must be at least this loud to be worth a channel.
constexpr fix MIN_AUDIBLE_VOLUME = 10;

struct heard_sound {
    fix volume;  // 0 when it is out of earshot
    fix pan;     // 0 is left, 1.0 right
};

// The volume falls with the length of the way through the mine; the pan is the straight direction.
heard_sound digi_volume_pan_from_listener(const object& listener, const vm_vector& pos, int segnum,
                                          fix max_volume, fix max_distance);

// Silence while there is no viewer in the mine.
heard_sound sound_heard_by_viewer(const vm_vector& pos, int segnum, fix max_volume,
                                  fix max_distance);
