// The second game's robots on their paths.
#pragma once

#include <optional>

#include "main_shared/robots/path_following.h"

// One frame of it.
void aipath_follow(object& robot, int visibility, int prev_visibility,
                   const std::optional<vm_vector>& vec_to_player);

// Drops the first one or two points of a long path when the robot can fly straight to them.
void aipath_trim_start(object& robot);

// A wander route that takes in every segment that the robot can reach.
void aipath_wander_far(object& robot);
