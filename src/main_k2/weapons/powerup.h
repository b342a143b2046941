// Powerups that a ship throws out.
#pragma once

#include "main_shared/weapons/powerup.h"

// False while a pickup posts its messages.
inline bool Non_pickup_message = true;

// The object's number, or -1. Peers repeat the throw from the same seed.
int powerup_eject(const object& thrower, int powerup_id, int seed);

void weapon_drop_current();
