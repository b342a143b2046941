// The local player's death, seen from outside the ship, and what the wreck leaves.
#pragma once

#include "world/object.h"

inline bool Player_is_dead;
inline bool Player_exploded;
inline bool Player_eggs_dropped;
inline bool Death_sequence_aborted;  // a key has asked for the next ship
inline object* Dead_player_camera;

void player_death_start(object& ship);
void player_death_frame();
void player_death_stop();
