// Moving and turning objects under thrust, drag and impacts.
#pragma once

#include <array>

#include "world/fvi.h"
#include "world/object.h"

// The segments that the local ship passed during its last move.
inline std::array<int, MAX_FVI_SEGS> Player_move_segments;
inline int Player_move_segment_count;

void physics_move_object(object& obj);
void physics_push(object& obj, const vm_vector& force);
void physics_push_rotation(object& obj, const vm_vector& force);

// Sets the rotation so that the object faces the goal in about `rate` seconds.
void physics_turn_toward(const vm_vector& goal, object& obj, fix rate);

// The thrust that keeps an object at its velocity between network updates.
void physics_thrust_from_velocity(object& obj);

void matrix_reorthogonalize(vm_matrix& m);

// The steps of a move.
void physics_rotate_object(object& obj);
void physics_apply_drag(const phys_info& phys, vm_vector& velocity, const vm_vector& thrust,
                        fix drag);
void physics_level_ship(object& obj);

// Each game's own.

// Turns the velocity at a wall. True when that velocity stands at the end of the move, in place of
// the one that the distance covered gives.
bool physics_deflect(object& obj, const vm_vector& normal, bool force_field);
void robot_stun_by_blow(object& robot);
