// The state of a netgame on this machine, for the protocol's own use.
#pragma once

#include "multi/network.h"
#include "multi/packets.h"
#include "platform/timer.h"

// How this machine asks to join, and reports that it is ready for a level.
inline net_request_packet Join_request;

// By the real clock.
inline fix time_since(fix moment) {
    return timer_fix_seconds() - moment;
}

bool network_status_is(auto... statuses) {
    return ((Network_status == statuses) || ...);
}

inline bool player_is_connected(int player_num) {
    return Players[player_num].connect_state != CONNECT_ABSENT;
}

// Calls `action` with the number of every connected player but the local one.
void for_each_peer(auto&& action) {
    for (int i = 0; i < N_players; i++) {
        if (i != Player_num && player_is_connected(i))
            action(i);
    }
}

bool network_level_is_ending();
uint8_t network_status_for_outsiders();
void network_set_game_mode(netgame_mode mode);
bool netplayer_is_same(const netplayer_info& a, const netplayer_info& b);

// The steps of both games' network_init_netgame, network_update_netgame and network_leave_netgame.
void network_reset_players();
void network_copy_state_to_netgame();
void network_sign_off();

// Tells the player when there is no network.
bool network_check_available();

// Each game's own.
void network_init_netgame();
void network_update_netgame();
void network_send_game_info(const std::optional<ip_address>& asker = std::nullopt);
void network_send_level_start(const ip_address& address);

// For the random draws of a host.
uint32_t network_clock_seed();

// What goes before a player's callsign in messages.
const char* network_player_title(int player_num);
