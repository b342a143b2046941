// Homing weapons.
#pragma once

#include "vecmat/fix.h"

// A target stays tracked while it lies at least this much ahead.
inline fix Homing_min_dot;
