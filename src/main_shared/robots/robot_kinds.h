// What kind of robot an object is.
#pragma once

#include "data/ids.h"
#include "data/tables.h"
#include "flow/game.h"
#include "world/object.h"

inline const robot_info& robot_info_of(const object& robot) {
    return Robot_info[robot.id];
}

inline bool robot_is_melee(const object& robot) {
    return robot_info_of(robot).attack_type != 0;
}

inline bool robot_is_boss(const object& obj) {
    return obj.type == OBJ_ROBOT && robot_info_of(obj).boss_flag != 0;
}

inline bool robot_is_brain(const object& robot) {
    return robot.id == ROBOT_BRAIN;
}

inline fix robot_max_speed(const object& robot) {
    return robot_info_of(robot).max_speed[Difficulty_level];
}

inline fix robot_turn_time(const object& robot) {
    return robot_info_of(robot).turn_time[Difficulty_level];
}

inline fix robot_field_of_view(const object& robot) {
    return robot_info_of(robot).field_of_view[Difficulty_level];
}

// Each game's own.
bool robot_is_thief(const object& robot);
// It does its harm by touch, and may fly at twice its type's speed to get there.
bool robot_rushes_in(const object& robot);
