// Afterburner and missile trails.
#pragma once

#include "main_shared/weapons/explosion.h"

// One or two puffs behind the object. A lifetime of -1 is the clip's own.
void object_create_small_explosions(const object& obj, int count, fix size, fix lifetime);
