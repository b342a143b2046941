// How the bosses answer the weapons that hit them.
#pragma once

#include "world/object.h"

// True when the hit may damage the boss.
bool boss_weapon_hit_check(object& boss, const object& weapon, const vm_vector& point);
