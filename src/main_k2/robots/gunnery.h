// The second game's robots lead their target, and may have a second weapon in gun 0.
#pragma once

#include <optional>

#include "data/tables.h"
#include "main_shared/robots/gunnery.h"

inline bool robot_has_second_weapon(const robot_info& type) {
    return type.weapon_type2 != -1;
}

inline bool ai_ready_to_fire(const robot_info& type, const ai_local_state& local) {
    return local.fire_timer <= 0 || (robot_has_second_weapon(type) && local.fire_timer2 <= 0);
}

void ai_fire_gun_at(object& robot, const vm_vector& gun_point, int gun, const vm_vector& target);

// The direction in which a shot meets the player, if he is worth leading.
std::optional<vm_vector> ai_lead_target(const object& robot, const vm_vector& gun_point,
                                        const vm_vector& target, int gun);
