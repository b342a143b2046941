// The local player's death, seen from outside the ship, and what the wreck leaves.
#pragma once

#include "world/object.h"

inline bool Player_is_dead;
inline bool Player_exploded;
inline bool Player_eggs_dropped;
inline bool Death_sequence_aborted;  // a key has asked for the next ship
inline object* Dead_player_camera;
inline fix Death_start_time;

// False also between the fatal hit and the start of the sequence.
bool local_player_is_alive();

void player_death_start(object& ship);
void player_death_frame();
void player_death_stop();

// Each game's own.
void player_announce_death();  // to the other players
void player_announce_explosion();
void player_prepare_drop();  // with NETGAMES_ADJUST_DROPS
int ship_loss_count();       // the number in the message about the lost ship
