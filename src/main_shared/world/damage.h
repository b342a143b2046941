// Damage to ships, robots and the reactor.
#pragma once

#include <optional>

#include "world/object.h"

constexpr fix STANDARD_EXPLOSION_DELAY = 0.25_fix;

inline bool is_wrecked(const object& obj) {
    return obj.flags & (OF_BLOWING_UP | OF_DEAD_MODEL);
}

void player_take_damage(object& ship, object* killer, fix damage);

void reactor_take_damage(object& core, fix damage, int attacker_objnum);

// Another player has destroyed it. Null on a level that has none.
void reactor_destroyed_remote(object* core);

void object_collision_damage(object& obj, fix force, object& other);

// Each game's own.

// True when the robot died. The killer may be -1.
bool robot_take_damage(object& robot, fix damage, int killer_objnum);

// With BUMP_DAMAGE_IS_ADJUSTED: what a bump really costs; nothing when it is harmless.
std::optional<fix> collision_damage_adjusted(const object& obj, const object& other, fix damage);

void player_killed_by(const object& killer);  // with GUIDE_WATCHES_PLAYER
