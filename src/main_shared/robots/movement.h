// How robots manoeuvre. All of it changes the velocity only, but for getting unstuck.
#pragma once

#include "world/fvi.h"
#include "world/object.h"

// A robot has dodged a shot, which the other players must see at once.
inline bool Ai_dodged;

// For move_around_player, in place of an evade speed.
constexpr int PLAIN_CIRCLING = -1;

// An evade speed of 0 does nothing.
void move_around_player(object& robot, const vm_vector& vec_to_player, int evade_speed);
void ai_move_away_from_player(object& robot, const vm_vector& vec_to_player, bool sideways);

// With `weighted`, a robot that is not flying where it faces first sheds half its speed.
void ai_move_towards_vector(object& robot, const vm_vector& direction, bool weighted);

inline void ai_move_towards_vector_strong(object& robot, const vm_vector& direction) {
    ai_move_towards_vector(robot, direction, true);
}

// The shot that was aimed at the robot, while it still flies. Else null.
const object* ai_danger_weapon(const object& robot);
void ai_dodge_weapon(object& robot, const object& weapon, const vm_vector& vec_to_player,
                     bool sees_all_round);

// Charges, and keeps its distance while its claws are not ready.
void ai_melee_approach(object& robot, fix dist_to_player, const vm_vector& vec_to_player);

// What the robot would hit flying straight to the point. Objects are not in its way.
fvi_hit ai_cast_body_to(const object& robot, const vm_vector& point);

void ai_move_to_segment_center(object& robot);
// A robot for which there is none is destroyed.
void ai_move_to_legal_spot(object& robot);

// Each game's own: what throws a turning robot off its aim.
vm_vector ai_turn_wobble(const object& robot);
