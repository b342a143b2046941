// How the first game's multiplayer games differ from the second's.
#pragma once

#include <array>

#include "data/ids.h"
#include "multi/message_types.h"
#include "vecmat/fix.h"

constexpr int MULTI_MAX_TYPE = MULTI_PLAYER_INFO;

// With the type byte. Nothing else tells where a message ends.
// clang-format off
inline constexpr std::array<int, MULTI_MAX_TYPE + 1> message_length{
    24,  3,  8,  5,  4, 57, 37,  2,  4, 37,
     4,  5,  4,  2,  3,  4,  2, 16, 57, 19,
     9,  2,  2, 28,  8,  5, 18,  6,  6,  3,
    10, 27,  7, 26,  6,  2, 96,
};
// clang-format on

// These wait for the next regular frame packet; any other message makes it go out at once.
inline constexpr std::array UNHURRIED_MESSAGES{
    MULTI_SHIP_POSITION, MULTI_SHIP_BLAST,   MULTI_CNTRLCEN_FIRE,   MULTI_ROBOT_POSITION,
    MULTI_ROBOT_FIRE,    MULTI_SCORE_UPDATE, MULTI_WALL_HIT_POINTS,
};

constexpr bool message_counts_during_exit(int type) {
    return type == MULTI_PLAYER_KILLED;
}

constexpr bool DOOR_MESSAGES_CARRY_FLAGS = false;
constexpr bool NETGAMES_COUNT_POWERUPS = false;
constexpr bool NETGAMES_HAVE_GOALS = false;
constexpr bool KILL_LIST_SHOWS_EFFICIENCY = false;
constexpr bool PILOTS_HAVE_RANKS = false;
constexpr bool CHAT_HAS_COMMANDS = false;
constexpr bool NEW_NETGAME_CLEARS_LEVEL_KILLS = false;
constexpr bool DEATH_IN_COUNTDOWN_ENDS_LEVEL = false;
constexpr bool LEAVING_KEEPS_EXIT_MODE = false;
constexpr bool REMOVED_ROBOTS_LEAVE_POWERUPS = false;

// Levels hold no mines.
constexpr bool weapon_is_placed_mine(int /*weapon_type*/) {
    return false;
}

// Robots.
constexpr int MAX_ROBOTS_CONTROLLED = 3;
constexpr fix ROBOT_SLOT_TIMEOUT = 3.0_fix;
constexpr fix ROBOT_SLOT_SHORTEST_STAY = 2.0_fix;
constexpr int HIGHEST_REPLACEABLE_AGITATION = 67;
constexpr int ROBOT_CLAIM_REPEATS = 1;  // releases too
constexpr bool BOSS_CLAIMS_WEIGH_MORE = false;
constexpr bool FREEING_CHECKS_SLOT_NUMBER = false;
constexpr bool ROBOT_SHOTS_HURRY_THE_FRAME = false;  // a later shot replaces a waiting one
constexpr bool SHARED_ROBOTS_HAVE_OWN_DICE = false;
constexpr int CLAIMS_SKIPPED_AFTER_TELEPORT = 5;
// What gun number -1 lays.
inline constexpr std::array ROBOT_MINE_GUNS{WEAPON_PROXIMITY};
