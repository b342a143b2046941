// What a robot's mind holds: the part inside its object, and the part beside it.
#pragma once

#include <cstdint>

#include "data/polymodel.h"
#include "robots/ai_states.h"
#include "vecmat/vecmat.h"

enum ai_behaviour : uint8_t {
    AIB_HOLD = 128,
    AIB_NORMAL,
    AIB_SEEK_COVER,
    AIB_FLEE,
    AIB_WALK_PATH,
    AIB_GUARD,
};

enum ai_mode : int {
    AIM_IDLE = 0,
    AIM_FOLLOW_PATH = 2,
    AIM_CHASE = 3,
    AIM_FLEE = 4,
    AIM_SEEK_COVER = 5,
    AIM_OPEN_DOOR = 7,
};

enum ai_path_kind : int8_t { PATH_WANDER = -1, PATH_TO_PLAYER, PATH_TO_GOAL };

struct ai_info {
    ai_behaviour behaviour;

    // The eleven flag bytes, in their stored order.
    int8_t GUN_NUM;  // fires next
    ai_state CURRENT_STATE, GOAL_STATE;
    int8_t PATH_DIR;
    ai_path_kind PATH_KIND;
    int8_t DOOR_SIDE;
    int8_t IS_CLOAKED;
    uint8_t SKIP_FRAMES;
    int8_t REMOTE_OWNER;  // the player whose machine runs it, or -1
    int8_t REMOTE_SLOT_NUM;
    int8_t spare;

    int16_t hide_segment;
    int16_t path_start;  // into Path_point_pool, or -1
    int16_t path_length;
    int16_t path_index;
    int16_t follow_path_start_seg, follow_path_end_seg;  // stored and sent, but never used
    int danger_weapon_sig;
    int16_t danger_weapon;  // a shot flying at it, or -1
};

struct ai_local_state {
    ai_awareness player_awareness_type;
    int retries;  // failed moves, counted by the physics step
    int retry_total;
    ai_mode mode;
    int prev_visibility;
    int burst_count;
    int goal_seg;
    fix fire_timer;
    fix awareness_timer;
    fix last_seen_time;
    fix last_sound_time;
    fix next_taunt_time;
    fix idle_time;
    per_submodel<vm_angles> joint_goal_angles, joint_delta_angles;
    per_submodel<ai_state> gun_goal_state, gun_state;
};
