// What a netgame tells those who ask about it.
#pragma once

#include "multi/net_state.h"

// Answers to PID_FIND_GAMES and PID_PLAYERS_REQUEST.
void network_send_game_summary(const ip_address& asker);
void network_send_player_names(const ip_address& asker);

// A hoard game goes by another mode and status, so that only those who have the data try to join.
void network_unmask_hoard_game(netgame_info& summary);

// Netgame as it stands, and its list.
void network_send_netgame(const ip_address& address, packet_id type, uint8_t status);
