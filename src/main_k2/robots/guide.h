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

// What the player has told it to do, or -1.
inline int Buddy_special_goal = -1;
constexpr int GOAL_SCRAM = 13;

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
