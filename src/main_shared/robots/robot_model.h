// A robot's guns and joints.
#pragma once

#include <span>

#include "data/tables.h"
#include "world/object.h"

vm_vector robot_gun_position(const object& robot, int gun);

// Where the joints of a gun stand in an animation state. Gun n_guns is the body.
std::span<const robot_joint> robot_joint_list(int robot_type, int gun, int state);
