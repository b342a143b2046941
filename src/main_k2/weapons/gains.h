// Weapons and ammunition that the local player gains. One that he prefers is selected at once.
#pragma once

#include "weapons/selection.h"

// False, after saying so, when he owns it or can carry no more.
bool weapon_gain_primary(int index);
bool weapon_gain_secondary(int index, int count);

// The amount that fitted.
int weapon_gain_ammo(int primary_index, int amount);

// With the ammo rack, if he has it.
int primary_ammo_capacity(int index);

// For an upgrade that is no weapon of its own.
void primary_select_if_ranked_higher(int index);
