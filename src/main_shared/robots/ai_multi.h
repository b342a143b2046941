// What a robot must ask and tell in a netgame, where one machine at a time runs it.
#pragma once

#include "flow/game.h"
#include "multi/multi_robots.h"
#include "robots/robot_kinds.h"
#include "world/object.h"

// How badly a robot wants to be run here, by what it is about to do.
enum act_priority {
    PRIORITY_NEVER = 0,
    PRIORITY_ROAM = 30,
    PRIORITY_SEEK_DOORS = 50,
    PRIORITY_PURSUE = 53,
    PRIORITY_SNIPE = 53,
    PRIORITY_SEARCH = 60,
    PRIORITY_OPEN_DOOR = 62,
    PRIORITY_GO_HOME = 64,
    PRIORITY_LOST_PLAYER = 64,
    PRIORITY_FOLLOW_PATH = 65,
    PRIORITY_LOCK = 68,
    PRIORITY_RECOIL = 69,
    PRIORITY_CHASE = 70,
    PRIORITY_TURN = 71,
    PRIORITY_FLANK = 71,
    PRIORITY_FLEE = 75,
    PRIORITY_CHARGE = 80,
    PRIORITY_EVADE = 81,
    PRIORITY_CLAW = 92,
    PRIORITY_AIM = 93,
    PRIORITY_FIRE = 94,
    PRIORITY_CLOAK = 95,
    PRIORITY_BRAIN_ESCAPE = 97,
    PRIORITY_TELEPORT = 98,
    PRIORITY_GATE = 99,
};

inline bool ai_multi_may_act(const object& robot, act_priority priority) {
    if (!game_is(GM_MULTI))
        return true;
    return priority != PRIORITY_NEVER && multi_robot_may_act(object_number(robot), priority);
}

// A robot that may not move here can still let off the shot it has lined up.
inline bool ai_multi_may_still_fire(const object& robot) {
    const ai_info& ai = robot.ctype.ai_info;
    return game_is(GM_MULTI) && ai.CURRENT_STATE == AIS_FIRE && ai.GOAL_STATE != AIS_FLINCH &&
           !robot_is_brain(robot);
}

inline void ai_multi_position_due(const object& robot, bool forced = false) {
    if (game_is(GM_MULTI))
        multi_robot_position_due(object_number(robot), forced);
}
