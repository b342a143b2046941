// The games that can be found on the network, and the way into one of them.
#pragma once

#include <optional>

#include "main_shared/multi/game_list.h"

enum join_chance { JOIN_CLOSED, JOIN_OPEN, JOIN_FULL, JOIN_RESTRICTED };

// Anything but JOIN_CLOSED is worth a try. Only the list can show that a closed game was ours.
join_chance network_can_join(const netgame_info& game, const netplayer_list* list);

void network_show_game_players(const net_packet& reply);

// Nothing for a packet that is not that game's list.
std::optional<netplayer_list> network_read_player_list(const net_packet& packet, int security_id);

// Drops every other datagram for up to five seconds.
std::optional<netplayer_list> network_wait_for_player_list(int security_id);

// Of the UDP port from the usual one.
int network_port_offset();
void network_set_port_offset(int offset);
