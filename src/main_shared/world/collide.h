// What happens when two objects touch.
#pragma once

#include <array>

#include "world/object.h"

// Whether two object types collide at all.
inline std::array<std::array<bool, NUM_OBJECT_TYPES>, NUM_OBJECT_TYPES> collision_table;

void collision_table_init();

// `a` has run into `b`.
void collide_two_objects(object& a, object& b, const vm_vector& point);

void collide_player_powerup(object& ship, object& powerup, const vm_vector& point);
void robot_claw_hits_player(object& ship, object& robot, const vm_vector& point);

// Throws out whoever is inside a robot maker when a robot is due.
void collide_player_robot_maker(object& ship);
void collide_robot_robot_maker(object& robot);

void object_push_scaled(object& obj, const vm_vector& direction, fix magnitude);

// Exchanges momentum. Against something immovable the other one simply stops.
void objects_bump(object& a, object& b, bool with_damage);

// Laid, not fired.
bool is_player_mine(const object& obj);

// The robot turns on the local ship, or passes to the machine of the ship that bumped it.
void robot_notice_bump(object& robot, object& ship, const vm_vector& point);

// Each game's own.
void collide_robot_player(object& robot, object& ship, const vm_vector& point);
void collide_player_marker(const object& marker, const object& ship);  // with SHIPS_TOUCH_MARKERS
void hostage_reached(const object& hostage);                           // with GUIDE_WATCHES_PLAYER
