// The parts of a robot's mind that both games hold alike. Each game's own header adds its
// behaviours and modes, and the fields that only it has.
#pragma once

#include <cstdint>

#include "data/polymodel.h"
#include "robots/ai_states.h"
#include "vecmat/vecmat.h"

// Inside the robot's object.
struct ai_info_common {
    // Ten of the eleven flag bytes, in their stored order: the fifth, after PATH_DIR, is each
    // game's own.
    int8_t GUN_NUM;  // fires next
    ai_state CURRENT_STATE, GOAL_STATE;
    int8_t PATH_DIR;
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
    int16_t danger_weapon;  // a shot flying at it, or -1
    int danger_weapon_sig;
};

// Beside the robot's object, in Ai_local_states.
struct ai_local_common {
    ai_awareness player_awareness_type;
    int retries;  // failed moves, counted by the physics step
    int retry_total;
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
