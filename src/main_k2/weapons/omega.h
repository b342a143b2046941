// The omega cannon: a chain of blobs to its target, fed by a charge of its own.
#pragma once

#include "vecmat/fix.h"

constexpr fix OMEGA_RANGE = 80.0_fix;

inline fix Omega_charge_level = F1_0;

void omega_charge_frame();
