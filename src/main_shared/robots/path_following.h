// The steps that both games' robots follow their paths by.
#pragma once

#include "robots/ai_path.h"
#include "world/object.h"

constexpr int HOME_ROUTE_DEPTH = 15;
// Segments, for a robot that only needs to get away from where it is.
constexpr int SHORT_WANDER = 5;

// For a robot that is stuck on the way to its next point.
void aipath_step_back(object& robot);

// A new path for a fleeing robot, which stays in that mode.
void aipath_flee(object& robot, int length, int avoid_seg = AVOID_NOTHING);
// The player's segment, unless the robot is in it too.
int aipath_segment_to_avoid(const object& robot);
void aipath_flee_from_player(object& robot);
// A fleeing robot that neither sees nor hears the player slows down. False for any other.
bool aipath_coast_if_safe(object& robot, int visibility);
// Takes another way when the player is on the rest of the path.
void aipath_watch_for_player(object& robot, int visibility);

// The point that the robot heads for, or the nearest there is. Its path must not be empty.
const path_point& aipath_goal(const object& robot);
// Brings the index back onto the path. A fleeing robot that has run off its end gets a new one.
void aipath_mend_index(object& robot);

// Far from the player, robots jump from point to point and spare the physics.
constexpr fix POINT_REACHED_DISTANCE = 2.0_fix;
bool aipath_is_far_from_player(const object& robot);
// By chance, so that on average it gets on at half its speed.
bool aipath_jump_is_due(const object& robot, fix dist_to_goal);
void aipath_place_at(object& robot, const vm_vector& point);

// Moves the goal past the points that the robot has reached. True when the index has run off an end
// of the path.
bool aipath_pass_reached_points(object& robot, vm_vector& goal);
// Then on to the other end, or back along the path when a wall hides that.
void aipath_go_round_or_back(object& robot);
// A guard at the end of its path sets out for home, and idles when no route gets there.
void aipath_guard_go_home(object& robot);

struct path_course {
    vm_vector to_goal;    // unit
    vm_vector direction;  // to fly in: between the present one and to_goal
    fix throttle;         // lower the further the robot faces away
};

path_course aipath_course(const object& robot, const vm_vector& goal);
void aipath_drive(object& robot, const path_course& course, bool hurry);
void aipath_turn(object& robot, const vm_vector& direction, bool sharply);
