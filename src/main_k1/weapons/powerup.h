// The first game's powerups.
#pragma once

#include "main_shared/weapons/powerup.h"

void powerup_grant_full_arsenal(int quantity);

// Each is true when the player took something.
bool weapon_gain_primary(int index);
bool weapon_gain_secondary(int index, int count);
bool weapon_gain_ammo(int vulcan_rounds);
bool powerup_gain_vulcan_ammo();
