// What happens when two objects touch.
#pragma once

#include <array>

#include "world/object.h"

// Whether two object types collide at all.
inline std::array<std::array<bool, NUM_OBJECT_TYPES>, NUM_OBJECT_TYPES> collision_table;

void collision_table_init();

void collide_two_objects(object& a, object& b, const vm_vector& point);
void collide_player_powerup(object& ship, object& powerup, const vm_vector& point);
void collide_player_robot_maker(object& ship);
void collide_robot_robot_maker(object& robot);
void robot_claw_hits_player(object& ship, object& robot, const vm_vector& point);
void object_push_scaled(object& obj, const vm_vector& direction, fix magnitude);
