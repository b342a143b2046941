// How homing weapons choose and keep a target.
#pragma once

#include "world/object.h"

// The least dot product of course and target direction that keeps a target. Set every frame.
inline fix Homing_min_dot;

struct homing_fix {
    int target;  // -1 when there is none this frame
    fix dot;     // of the weapon's nose and the direction to the tracked object
};

// Keeps to the tracked object while it stays ahead and in sight; now and then looks for another.
homing_fix homing_track_target(int tracked, const object& weapon);
