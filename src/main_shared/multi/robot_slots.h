// The robots that this machine runs, each in a slot. For the files that share them out.
#pragma once

#include <array>
#include <optional>

#include "misc/rand.h"
#include "multi/messages.h"
#include "multi/multi_rules.h"

constexpr int NO_OWNER = -1;

template <typename T>
using per_robot_slot = std::array<T, MAX_ROBOTS_CONTROLLED>;

inline per_robot_slot<int> Robot_slot_object;  // -1 for a free slot
inline per_robot_slot<int> Robot_slot_agitation;
inline per_robot_slot<fix> Robot_slot_claim_time;
inline per_robot_slot<fix> Robot_slot_last_send;
inline per_robot_slot<fix> Robot_slot_last_request;
inline per_robot_slot<int> Robot_slot_pos_pending;  // 1 due, 2 pressing
inline per_robot_slot<int> Robot_slot_fire_pending;

bool multi_robot_claim(int objnum, int agitation);
void multi_robot_free_slot(int objnum);
void multi_send_robot_release(int objnum);

// An unowned robot keeps a count in place of its slot number. This machine's claims fail while they
// count it down; another's position messages count it up, until the robot is his.
inline void robot_set_owner(object& robot, int player_num, int slot_or_count = 0) {
    robot.ctype.ai_info.REMOTE_OWNER = static_cast<int8_t>(player_num);
    robot.ctype.ai_info.REMOTE_SLOT_NUM = static_cast<int8_t>(slot_or_count);
}

inline int robot_owner(const object& robot) {
    return robot.ctype.ai_info.REMOTE_OWNER;
}

// For the draws that only this machine makes.
RandomGenerator& shared_robot_dice();

// Takes the robot's number and owner. Null when it is no robot here, or is blowing up.
object* multi_read_live_robot(ReceivedMessage& msg);

void multi_send_robot_drops(int objnum);
bool robot_carries_key(const object& robot);
// At a robot's death. False when the drop is left to another machine.
bool multi_drop_robot_contents(object& robot);

// Each game's own. Destroying is false when it came to nothing.
bool multi_destroy_robot_as_told(int objnum, int killer_objnum, ReceivedMessage& rest);
void multi_boss_forget_hit();
