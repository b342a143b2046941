// Powerups: floating in the mine, and collected.
#pragma once

#include "weapons/weapons_rules.h"
#include "world/object.h"

constexpr fix MAX_ENERGY = 200.0_fix;
constexpr fix MAX_SHIELDS = 200.0_fix;

// True when it was used up; the caller then deletes it.
bool powerup_collect(object& powerup);

// Collects what lies within reach of the local ship.
void powerup_grab_check();

void powerup_animate(object& powerup);
void powerup_draw(const object& powerup);
[[gnu::format(printf, 5, 6)]] void powerup_announce(int red, int green, int blue, int points,
                                                    const char* format, ...);
