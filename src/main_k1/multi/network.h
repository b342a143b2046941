// What only the first game's protocol has.
#pragma once

#include "main_shared/multi/network.h"

// The list of games lets the player move to a neighbouring port.
inline bool Dynamic_sockets;

void network_send_level_end_status(int player_num);
// Waits until nobody is left in the mine. `secret` is set when anybody has taken the secret exit.
// Always 0: a player who gives up leaves the game by the jump.
int network_level_end_exchange(bool& secret);
