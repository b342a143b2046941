// Lava and water.
#pragma once

#include "main_shared/world/wall_hits.h"

enum volatile_contact { TOUCHED_NOTHING, TOUCHED_LAVA, TOUCHED_WATER };

// Only the local ship is burnt or tumbled; other objects are just classified.
volatile_contact side_volatile_damage(object& obj, int segnum, int sidenum, const vm_vector& point);

bool fired_by_guide(const object& weapon);
