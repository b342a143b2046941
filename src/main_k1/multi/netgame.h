// The description of a netgame and its players, as the master sends it round.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "flow/player.h"
#include "main_shared/multi/netgame.h"

struct netplayer_info {
    callsign_text callsign;
    std::array<uint8_t, 4> peer_address;
    uint16_t peer_port;
    uint8_t connected;  // a connection_state; requests carry a level, a reason or a slot here
    uint32_t identifier;
};

struct netgame_info {
    uint8_t packet_type;
    uint8_t protocol_byte;
    FixedText<15> game_title;
    std::array<callsign_text, 2> team_titles;
    netgame_mode game_mode_index;
    uint8_t skill_level;
    uint8_t advertised_status;
    uint8_t numplayers, player_limit;
    uint8_t option_flags;
    std::array<netplayer_info, MAX_PLAYERS> players;
    std::array<int, MAX_PLAYERS> start_slots;
    std::array<std::array<int16_t, MAX_PLAYERS>, MAX_PLAYERS> kill_table;
    int level_number;
    uint8_t team_membership;  // a bit per player
    uint16_t level_checksum;
    std::array<int16_t, 2> team_kill_counts;
    std::array<int16_t, MAX_PLAYERS> death_totals, kill_totals;
    fix master_level_time;
    fix reactor_safe_time;
    uint32_t blown_monitors;
    std::array<int, MAX_PLAYERS> scores;
    std::array<uint8_t, MAX_PLAYERS> key_flags;
    FixedText<8> mission_short_name;
    FixedText<21> mission_long_name;
};

inline netgame_info Netgame;

// The join list.
constexpr int MAX_ACTIVE_NETGAMES = 4;
inline std::array<netgame_info, MAX_ACTIVE_NETGAMES> Active_games;
inline int Num_active_games;

inline std::span<netplayer_info> net_players() {
    return Netgame.players;
}
