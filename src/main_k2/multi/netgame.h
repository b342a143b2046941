// The description of a netgame and its players, as the master sends it round.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "flow/player.h"
#include "main_shared/multi/netgame.h"
#include "misc/bytes.h"

struct netplayer_info {
    callsign_text callsign;
    std::array<uint8_t, 4> peer_address;
    uint8_t release_major, release_minor;
    uint8_t connected;  // a connection_state; requests carry a level, a reason or a slot here
    uint8_t rank;
    uint32_t identifier;

    int minor_release() const { return release_minor & 0x0F; }
};

struct netplayer_list {
    uint8_t packet_type;
    int security_id;
    std::array<netplayer_info, MAX_PLAYERS + 4> players;
};

// Bit numbers of allowed_objects.
enum netgame_allowance {
    ALLOW_MEGA,
    ALLOW_SMART,
    ALLOW_FUSION,
    ALLOW_HELIX,
    ALLOW_PHOENIX,
    ALLOW_AFTERBURNER,
    ALLOW_INVULNERABILITY,
    ALLOW_CLOAK,
    ALLOW_GAUSS,
    ALLOW_VULCAN,
    ALLOW_PLASMA,
    ALLOW_OMEGA,
    ALLOW_SUPER_LASER,
    ALLOW_PROXIMITY,
    ALLOW_SPREADFIRE,
    ALLOW_SMART_MINE,
    ALLOW_FLASH,
    ALLOW_GUIDED,
    ALLOW_EARTHSHAKER,
    ALLOW_MERCURY,
    ALLOW_MARKER_VIEWS,
    ALLOW_INDESTRUCTIBLE_LIGHTS,
    ALLOW_AMMO_RACK,
    ALLOW_CONVERTER,
    ALLOW_HEADLIGHT,
    ALLOW_HOMING,
    ALLOW_LASER_UPGRADE,
    ALLOW_QUAD_LASERS,
    ALLOW_ENEMY_NAMES,
    ALLOW_BRIGHT_SHIPS,
    ALLOW_INVULNERABLE_RESPAWN,
};

// More bits of option_flags.
constexpr int NETGAME_FLAG_HOARD = 0x08;
constexpr int NETGAME_FLAG_TEAM_HOARD = 0x10;

constexpr int MAX_PACKETS_PER_SECOND = 20;

// Time limits and kill goals are set in steps.
constexpr int MAX_LIMIT_STEPS = 10;
constexpr fix TIME_LIMIT_STEP = 300.0_fix;

struct netgame_info {
    uint8_t packet_type;
    int security_id;
    FixedText<15> game_title;
    FixedText<25> mission_long_name;
    FixedText<8> mission_short_name;
    int level_number;
    netgame_mode game_mode_index;
    bool restricted;
    uint8_t skill_level;
    uint8_t advertised_status;
    uint8_t numplayers, player_limit, connected_count;
    uint8_t option_flags;
    uint8_t protocol_byte;
    uint8_t release_major, release_minor;
    uint8_t team_membership;  // a bit per player

    // A game's summary ends here.
    uint32_t allowed_objects;
    std::array<callsign_text, 2> team_titles;
    std::array<int, MAX_PLAYERS> start_slots;
    std::array<std::array<int16_t, MAX_PLAYERS>, MAX_PLAYERS> kill_table;
    uint16_t level_checksum;
    std::array<int16_t, 2> team_kill_counts;
    std::array<int16_t, MAX_PLAYERS> death_totals, kill_totals;
    int kill_goal_steps;   // of five kills
    int time_limit_steps;  // of five minutes
    fix master_level_time;
    fix reactor_safe_time;
    uint32_t blown_monitors;
    std::array<int, MAX_PLAYERS> scores;
    std::array<uint8_t, MAX_PLAYERS> key_flags;
    int16_t packets_per_second;
    bool use_short_frames;

    bool allows(netgame_allowance what) const { return (allowed_objects >> what & 1) != 0; }
};

constexpr int MAX_ACTIVE_NETGAMES = 12;

inline netgame_info Netgame;
inline netplayer_list Netgame_players;

// The entries that can be players.
inline std::span<netplayer_info> net_players() {
    return std::span(Netgame_players.players).first(MAX_PLAYERS);
}

// The join list.
inline std::array<netgame_info, MAX_ACTIVE_NETGAMES> Active_games;
inline int Num_active_games;

// 364 and 392 bytes, in packets and in cooperative saved games. Reading fails the stream when a
// value is out of range.
void netgame_info_fields(ByteStream& io, netgame_info& game);
void netplayer_list_fields(ByteStream& io, netplayer_list& list);
