// The first game's numbers and rules for weapons, explosions and powerups.
#pragma once

constexpr int WEAPON_SPREADFIRE_BOLT = 20;
