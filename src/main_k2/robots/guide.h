// The guide robot, which leads the player to keys, reactor and exit.
#pragma once

#include "data/tables.h"
#include "misc/fixed_text.h"
#include "world/object.h"

inline int Buddy_object = -1;
inline bool Buddy_released;
inline bool Buddy_angry;
inline fix Buddy_sorry_time = -1.0_fix;  // when it last hurt the player
inline FixedText<9> Buddy_name = "DARUV-ADE";
inline FixedText<9> Pilot_buddy_name = "DARUV-ADE";  // as the pilot file keeps it

enum buddy_goal : int {
    GOAL_NONE = -1,
    GOAL_BLUE_KEY = 1,
    GOAL_GOLD_KEY,
    GOAL_RED_KEY,
    GOAL_REACTOR,
    GOAL_EXIT,
    GOAL_ENERGY,
    GOAL_ENERGY_CENTRE,
    GOAL_SHIELD,
    GOAL_POWERUP,
    GOAL_ROBOT,
    GOAL_HOSTAGE,
    GOAL_PLAYER_DROPS,
    GOAL_SCRAM,  // stay away from the player
    GOAL_SILENT_EXIT,
    GOAL_BOSS,
    GOAL_FIRST_MARKER,
    NUM_BUDDY_GOALS = GOAL_FIRST_MARKER + 9,
};

// In place of a target's number.
constexpr int TARGET_NOT_IN_MINE = -1;
constexpr int TARGET_UNREACHABLE = -2;
constexpr int TARGET_STAY_AWAY = -3;

inline buddy_goal Buddy_goal_kind = GOAL_NONE;      // what it is after now
inline buddy_goal Buddy_special_goal = GOAL_NONE;   // what the player has told it to do
inline int Buddy_goal_target = TARGET_NOT_IN_MINE;  // an object; a segment for exit and station
inline int Buddy_marker_goal = -1;
inline int Buddy_attack_target = -1;  // only saved games have a use for it
inline fix Buddy_last_path_time;

constexpr int Buddy_max_path_length = 200;

// For buddy_goal_reached, in place of an object number.
constexpr int GOAL_REACHED_ENERGY_CENTRE = -4;

void buddy_init_level();
void buddy_goal_reached(int objnum);
void buddy_forget_goal();
[[gnu::format(printf, 1, 2)]] void buddy_message(const char* format, ...);
bool buddy_may_talk();
void buddy_rename();
void buddy_command_menu();
void buddy_set_goal_by_key(int key);
void cheat_create_guide_bot();
object* find_guide_bot_object();

inline bool is_guide_bot(const object& obj) {
    return obj.type == OBJ_ROBOT && Robot_info[obj.id].companion;
}

// Its thinking, before it follows its path.
void buddy_frame(object& guide, fix dist_to_player, int visibility);
void buddy_attack_robots();

// What it does next of its own accord. GOAL_NONE while it has a special goal.
buddy_goal buddy_next_goal();
// Finds the present goal in the mine, and sets out for it.
void buddy_choose_goal(object& guide);
void buddy_goal_message(buddy_goal kind);
// Drops the goal, the player's order with it.
void buddy_drop_goals();

// Lets the next message through, however recent the last.
void buddy_open_message_gap();
void buddy_reset_talk();
