// How homing weapons choose and keep a target.
#pragma once

#include "vecmat/fix.h"

// The least dot product of course and target direction that keeps a target. Set every frame.
inline fix Homing_min_dot;
