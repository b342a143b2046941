// One frame of every object's control and movement.
#pragma once

#include "world/object.h"

void object_frame_all();
void object_frame_one(object& obj);

// The steps that each game's object_frame_one is made of.

bool object_is_local_ship(const object& obj);
void ship_take_station_energy(const object& ship);

// False for a robot while the robots are suspended.
bool object_run_control(object& obj);

// Marks the object dead; a weapon with a blast goes off. Nothing for one that is dead already.
void object_expire(object& obj);

// False when the move has taken the game to another level: the object is gone with the old one.
[[nodiscard]] bool object_run_movement(object& obj);

// For the sides that the last move crossed. False when one of them changed the level.
bool ship_cross_triggers(const object& ship);
