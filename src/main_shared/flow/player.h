// The players: score, inventory and statistics.
#pragma once

#include <array>
#include <cstdint>

#include "misc/fixed_text.h"
#include "rules.h"
#include "vecmat/fix.h"

constexpr int PLAYER_FLAGS_INVULNERABLE = 0x0001;
constexpr int PLAYER_FLAGS_BLUE_KEY = 0x0002;
constexpr int PLAYER_FLAGS_RED_KEY = 0x0004;
constexpr int PLAYER_FLAGS_GOLD_KEY = 0x0008;
constexpr int PLAYER_FLAGS_FLAG = 0x0010;  // carries the other team's flag, or orbs
constexpr int PLAYER_FLAGS_MAP_ALL = 0x0040;
constexpr int PLAYER_FLAGS_AMMO_RACK = 0x0080;
constexpr int PLAYER_FLAGS_CONVERTER = 0x0100;
constexpr int PLAYER_FLAGS_QUAD_LASERS = 0x0400;
constexpr int PLAYER_FLAGS_CLOAKED = 0x0800;
constexpr int PLAYER_FLAGS_AFTERBURNER = 0x1000;
constexpr int PLAYER_FLAGS_HEADLIGHT = 0x2000;
constexpr int PLAYER_FLAGS_HEADLIGHT_ON = 0x4000;
constexpr int PLAYER_FLAGS_ALL_KEYS =
    PLAYER_FLAGS_BLUE_KEY | PLAYER_FLAGS_RED_KEY | PLAYER_FLAGS_GOLD_KEY;

constexpr fix CLOAK_DURATION = 30.0_fix;
constexpr fix INVULNERABILITY_DURATION = 30.0_fix;

enum connection_state : uint8_t {
    CONNECT_ABSENT,
    CONNECT_PLAYING,
    CONNECT_FINISHED,
    CONNECT_DIED_IN_MINE,
    CONNECT_SECRET_EXIT,
    CONNECT_EXIT,
    CONNECT_VIEWING_SCORES,
    CONNECT_WAITING,
};

using callsign_text = FixedText<8>;

struct player {
    callsign_text name;
    std::array<uint8_t, 4> address;
    int16_t net_extra;
    connection_state connect_state;
    int objnum;
    int packets_in, packets_out;
    int flags;
    fix energy, shields;
    uint8_t lives;  // the ship being flown included
    int8_t level;
    uint8_t laser_level;
    int8_t start_level;
    int16_t killer;                               // an object, or -1
    uint16_t primaries_owned, secondaries_owned;  // a bit per weapon index
    std::array<uint16_t, MAX_PRIMARY_WEAPONS> primary_ammo;
    std::array<uint16_t, MAX_SECONDARY_WEAPONS> secondary_ammo;
    int16_t reserved;
    int score_at_level_start, score;
    fix level_time, total_time;  // below an hour; the hours are counted apart
    fix cloak_start, invulnerability_start;
    int16_t kill_goal_score;
    int16_t deaths_total, net_kills;
    int16_t kills_level, kills_total;
    int16_t robots_level, robots_total;
    uint16_t hostages_rescued, hostages_total;
    uint8_t hostages_on_board, hostages_level;
    fix homing_distance;  // of the nearest weapon tracking him; negative for none
    uint8_t level_hours, total_hours;

    bool has(int flag) const { return (flags & flag) != 0; }
};

inline std::array<player, MAX_PLAYERS> Players;
inline int Player_num;
inline int N_players = 1;

inline player& local_player() {
    return Players[Player_num];
}

void player_reset_for_new_game();
void player_reset_for_new_ship();
void player_set_local_slot_zero();

// The steps of both games' resets of the local player.
void player_clear_career();
void player_equip_new_ship(fix shields);
void player_begin_level_counts();
// What a new level hands out and takes away.
void player_refit_for_level(fix shields);
void player_ready_for_level();

// Once a frame.
void level_time_update();
void cloaks_expire();
// True in the frame in which the local player's invulnerability runs out.
bool invulnerability_ran_out();
// Here, and from the local ship for the other players.
void player_sound_for_all(int sound);
