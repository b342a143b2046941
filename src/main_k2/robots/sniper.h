// Snipers, which come out, fire, and are gone again.
#pragma once

#include "world/object.h"

// Snipers and the thief do not stir for a player beyond this.
constexpr fix STALKING_RANGE = 500.0_fix;

void ai_sniper_frame(object& sniper, fix dist_to_player, int visibility,
                     const vm_vector& vec_to_player);

inline void ai_set_timed_mode(ai_local_state& local, ai_mode mode, fix time) {
    local.mode = mode;
    local.action_timer = time;
}

// By way of the passages that are open now; -1 when there is no such way.
fix ai_path_distance_to_player(const object& robot, int max_depth);

// The steps of waiting in ambush.
bool ai_keeps_waiting(const object& robot, fix dist_to_player);
// Sets out for the player in the given mode, unless the way is too long.
void ai_leave_ambush(object& robot, ai_mode attack_mode);
