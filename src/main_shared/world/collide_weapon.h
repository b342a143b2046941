// What a weapon does to the object it hits.
#pragma once

#include "data/tables.h"
#include "world/object.h"

void collide_weapon_debris(object& weapon, object& debris, const vm_vector& point);
void collide_weapon_reactor(object& weapon, object& core, const vm_vector& point);
void collide_weapon_clutter(object& weapon, object& clutter, const vm_vector& point);

// Each game's own.
void collide_robot_weapon(object& robot, object& weapon, const vm_vector& point);
void collide_player_weapon(object& ship, object& weapon, const vm_vector& point);
void collide_weapon_weapon(object& a, object& b, const vm_vector& point);
void weapon_spent_on_hit(object& weapon, const object& other);

// With SHOTS_CAN_BE_INERT: it hits nothing but debris and clutter.
bool weapon_is_inert(const object& weapon);

// The steps that those are made of.

inline bool weapon_has_blast(const object& weapon) {
    return Weapon_info[weapon.id].damage_radius != 0;
}

// False for a persistent weapon that is still passing through its last target.
bool weapon_strikes_anew(object& weapon, const object& target);

void weapon_strikes_ship(object& ship, object& weapon, const vm_vector& point, fix damage);
void ship_hit_explosion(const object& ship, const vm_vector& point);

// True when it has killed the robot for the local player.
bool weapon_wounds_robot(object& robot, object& weapon, fix damage);
void robot_notice_shot(object& robot, const object& weapon);

// Null also for a robot type that has no such explosion.
object* robot_hit_explosion(const object& robot, int segnum, const vm_vector& point);

bool weapons_can_clash(const object& a, const object& b);

// Sets off a weapon that another has hit. False for one without a blast.
bool weapon_detonate_check(object& weapon, const object& other, const vm_vector& point);
