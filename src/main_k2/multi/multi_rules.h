// How the second game's multiplayer games differ from the first's.
#pragma once

#include <array>

#include "data/ids.h"
#include "multi/message_types.h"
#include "vecmat/fix.h"

constexpr int MULTI_MAX_TYPE = MULTI_COMMENTARY;

// With the type byte. Nothing else tells where a message ends.
// clang-format off
inline constexpr std::array<int, MULTI_MAX_TYPE + 1> message_length{
     24,   3,   8,   5,   4, 106,  37,   2,   4,  41,
      4,   5,   4,   2,   3,   5,   2,  16, 106,  19,
      9,   2,   2,  28,   9,   5,  18,   6,   6,   3,
     10,  27,   7,  26,   6,   2, 116,  55,  12,  27,
     11,   6,   5,   9,   9,  18,   2,   6,   2,  51,
     19,   4,   2,   2,  12, 142,   2,   3,   1,   1,
      3,   2,  12,   4,
};
// clang-format on

// These wait for the next regular frame packet; any other message makes it go out at once.
inline constexpr std::array UNHURRIED_MESSAGES{
    MULTI_SHIP_POSITION,    MULTI_PLAYER_FIRE,   MULTI_DELETE_OBJECT,  MULTI_CHAT,
    MULTI_PLAYER_SOUND,     MULTI_SHIP_BLAST,    MULTI_CNTRLCEN_FIRE,  MULTI_SCORE_UPDATE,
    MULTI_WALL_HIT_POINTS,  MULTI_PLAYER_INFO,   MULTI_GUIDED_MISSILE, MULTI_LEVEL_TIME,
    MULTI_AFTERBURNER_BLOB, MULTI_SOUND_CONTROL,
};

constexpr bool message_counts_during_exit(int type) {
    return type == MULTI_PLAYER_KILLED || type == MULTI_GAME_FINISHED;
}

constexpr bool DOOR_MESSAGES_CARRY_FLAGS = true;
constexpr bool NETGAMES_COUNT_POWERUPS = true;
constexpr bool NETGAMES_HAVE_GOALS = true;  // time limits and kill goals
constexpr bool KILL_LIST_SHOWS_EFFICIENCY = true;
constexpr bool PILOTS_HAVE_RANKS = true;
constexpr bool CHAT_HAS_COMMANDS = true;
constexpr bool NEW_NETGAME_CLEARS_LEVEL_KILLS = true;
constexpr bool DEATH_IN_COUNTDOWN_ENDS_LEVEL = true;  // at once, in the other players' eyes
constexpr bool LEAVING_KEEPS_EXIT_MODE = true;
constexpr bool REMOVED_ROBOTS_LEAVE_POWERUPS = true;

constexpr bool weapon_is_placed_mine(int weapon_type) {
    return weapon_type == WEAPON_PLACED_MINE;
}

// Robots.

constexpr int MAX_ROBOTS_CONTROLLED = 5;
constexpr fix ROBOT_SLOT_TIMEOUT = 2.0_fix;
constexpr fix ROBOT_SLOT_SHORTEST_STAY = 1.0_fix;
constexpr int HIGHEST_REPLACEABLE_AGITATION = 0x7FFFFFFF;
constexpr int ROBOT_CLAIM_REPEATS = 3;  // releases too
constexpr bool BOSS_CLAIMS_WEIGH_MORE = true;
constexpr bool FREEING_CHECKS_SLOT_NUMBER = true;
constexpr bool ROBOT_SHOTS_HURRY_THE_FRAME = true;  // otherwise a later shot replaces a waiting one
constexpr bool SHARED_ROBOTS_HAVE_OWN_DICE = true;
constexpr int CLAIMS_SKIPPED_AFTER_TELEPORT = 0;

// What the gun numbers -1, -2... lay.
inline constexpr std::array ROBOT_MINE_GUNS{WEAPON_PROXIMITY, WEAPON_SMART_MINE};
