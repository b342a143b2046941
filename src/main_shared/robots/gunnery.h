// A robot's guns and claws.
#pragma once

#include "world/object.h"

// The least dot product of a robot's heading and the player's direction at which it fires.
constexpr fix FIRING_CONE = 0.875_fix;

// A homing shot is not fired at a wall that is nearer than this.
constexpr fix BLIND_SHOT_CLEARANCE = 40.0_fix;

// Raises the goal state toward lock and fire as the robot comes to face the player.
void ai_update_fire_readiness(object& robot, int visibility, const vm_vector& vec_to_player);

bool ai_within_claw_reach(const object& robot, fix distance);

// The steps that both games' shots are made of.
bool ai_may_shoot(const object& robot);
// The older its idea of a cloaked player's place, the likelier a robot fires at it anyway.
bool ai_withholds_shot(const object& robot);
// Of the point aimed at. None at the hardest difficulty.
vm_vector ai_random_aim_error();
void ai_launch_shot(object& robot, const vm_vector& gun_point, const vm_vector& direction,
                    int weapon_type);
// Sets the primary weapon's timer: a short pause inside a burst, the full wait after it.
void ai_time_burst(object& robot, bool shot_counts);

// Each game's own.
// It has a target worth raising its guns for.
bool ai_has_target(int visibility);
void ai_set_next_fire_time(object& robot, int gun);
void ai_select_next_gun(object& robot);
// What a claw does besides damage.
void ai_claw_side_effect(const object& robot);
