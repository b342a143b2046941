// The first game's launchers.
#pragma once

#include "main_shared/weapons/firing.h"

void player_fire_secondary();

// Weapon numbers in the fire message; a primary's is its index.
constexpr int NET_WEAPON_FIRST_SECONDARY = 6;
constexpr int NET_WEAPON_FLARE = 15;
