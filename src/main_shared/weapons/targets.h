// Looking for something to home in on.
#pragma once

#include "world/object.h"

constexpr fix HOMING_RANGE = 250.0_fix;

struct homing_cone {
    fix min_dot;  // of the weapon's nose and the direction to the target
    fix range;
};

bool object_is_cloaked(const object& obj);

// In a team game: the ship is on the side of whoever fired the weapon.
bool is_shooters_teammate(const object& ship, const laser_info& shot);

// The visible object of either type that lies most nearly ahead, or -1. OBJ_NONE is no type.
int homing_find_target_full(const vm_vector& pos, const object& weapon, object_type type1,
                            object_type type2);

int homing_find_target_by_mode(const vm_vector& pos, const object& weapon,
                               bool robots_fight_robots);

// A target that is gone, or whose number now belongs to something no homing weapon goes for, is
// let go, so that the weapon searches afresh instead of flying on straight or chasing that.
void homing_forget_lost_target(object& weapon);

// A weapon that had a target looks only for another of that kind.
int homing_search_again(int tracked, const object& weapon, bool robots_fight_robots);
bool homing_can_keep_tracking(int tracked, const object& weapon);

// Cloaked, or a robot that this shot leaves alone.
bool homing_overlooks(const object& obj, const laser_info& shot);
bool weapon_sees(const object& weapon, const object& target);

// Each child goes for one of the targets in sight of the source.
void smart_children_release(object& source, const laser_info& owner, int child_type, int count);

// Fires one child of a bursting weapon or robot roughly at its target, or anywhere for -1.
void smart_child_create(object& source, int target, int child_type, bool make_sound);

// Each game's own.
homing_cone homing_cone_of(const object& weapon);
bool homing_ignores_robot(const object& robot, const laser_info& shot);
