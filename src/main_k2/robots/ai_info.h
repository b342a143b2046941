// What a robot's mind holds: the part inside its object, and the part beside it.
#pragma once

#include <cstdint>

#include "main_shared/robots/ai_info.h"

enum ai_behaviour : uint8_t {
    AIB_HOLD = 128,
    AIB_NORMAL,
    AIB_FLANK,
    AIB_FLEE,
    AIB_SNIPER,
    AIB_GUARD,
    AIB_PATROL,
};

enum ai_mode : int {
    AIM_IDLE = 0,
    AIM_STOPPED = 1,
    AIM_FOLLOW_PATH = 2,
    AIM_CHASE = 3,
    AIM_FLEE = 4,
    AIM_GET_BEHIND = 5,
    AIM_OPEN_DOOR = 7,
    AIM_GUIDE_TO_PLAYER,
    AIM_GUIDE_TO_GOAL,
    AIM_SNIPER_ATTACK,
    AIM_SNIPER_FIRE,
    AIM_SNIPER_RETREAT,
    AIM_SNIPER_BACKOFF,
    AIM_SNIPER_WAIT,
    AIM_THIEF_ATTACK,
    AIM_THIEF_RETREAT,
    AIM_THIEF_WAIT,
};

// Bits of MISC_FLAGS.
constexpr int AI_GUN_IN_OTHER_SEGMENT = 1;
constexpr int AI_LAYS_SMART_MINES = 2;
constexpr int AI_CHASES_MISSILE = 4;

struct ai_info : ai_info_common {
    ai_behaviour behaviour;
    uint8_t MISC_FLAGS;  // the fifth flag byte
    bool dying_sound_on;
    fix dying_start_time;  // 0 while it lives
};

struct ai_local_state : ai_local_common {
    ai_mode mode;
    fix action_timer;
    fix fire_timer2;
};
