// What a robot's mind holds: the part inside its object, and the part beside it.
#pragma once

#include <cstdint>

#include "data/polymodel.h"
#include "robots/ai_states.h"
#include "vecmat/vecmat.h"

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

struct ai_info {
    ai_behaviour behaviour;

    // The eleven flag bytes, in their stored order.
    int8_t GUN_NUM;  // fires next
    ai_state CURRENT_STATE, GOAL_STATE;
    int8_t PATH_DIR;
    uint8_t MISC_FLAGS;
    int8_t DOOR_SIDE;
    int8_t IS_CLOAKED;
    uint8_t SKIP_FRAMES;
    int8_t REMOTE_OWNER;  // the player whose machine runs it, or -1
    int8_t REMOTE_SLOT_NUM;
    int8_t spare;

    int16_t hide_segment;
    int16_t path_start;  // into Path_point_pool, or -1
    int16_t path_length;
    int16_t path_index;  // stored as one byte
    bool dying_sound_on;
    int16_t danger_weapon;  // a shot flying at it, or -1
    int danger_weapon_sig;
    fix dying_start_time;  // 0 while it lives
};

struct ai_local_state {
    ai_awareness player_awareness_type;
    int retries;  // failed moves, counted by the physics step
    int retry_total;
    ai_mode mode;
    int prev_visibility;
    int burst_count;
    int goal_seg;
    fix action_timer;
    fix fire_timer, fire_timer2;
    fix awareness_timer;
    fix last_seen_time;
    fix last_sound_time;
    fix next_taunt_time;
    fix idle_time;
    per_submodel<vm_angles> joint_goal_angles, joint_delta_angles;
    per_submodel<ai_state> gun_goal_state, gun_state;
};
