// Homing weapons.
#pragma once

#include "world/object.h"

// A target stays tracked while it lies at least this much ahead.
inline fix Homing_min_dot;

// The target to go for in this frame, or -1.
int homing_track_target(int tracked, const object& weapon);

// A smart missile bursts into homing blobs; any other weapon into nothing.
void Laser_release_children(object& weapon);
