// The inventory that a dead ship scatters.
#pragma once

#include "world/object.h"

// For ships and their ghosts. Every machine makes the same drop for the same inventory.
void player_drop_inventory(object& ship);

// Each game's own: all that the player carried.
void player_drop_belongings(object& ship);

// The steps that it is made of.

constexpr int VULCAN_ROUNDS_PER_BOX = 98;
constexpr int MINES_PER_PACK = 4;

// In one throw. Gives the last powerup made, or null.
object* player_drop_powerups(object& ship, int powerup_id, int count = 1);
void player_drop_one_by_one(object& ship, int powerup_id, int count);

// Null too when the player does not own it.
object* player_drop_primary(object& ship, int index);
void player_drop_loaded_primary(object& ship, int index, int load);

// At most three, and only of a weapon that the player owns.
void player_drop_weapon_powerups(object& ship, int index, int count);

void player_drop_missile_packs(object& ship, int count, int four_pack_id, int single_id);

// Nothing for a player who has a vulcan cannon to hold it.
void player_drop_vulcan_ammo(object& ship);
