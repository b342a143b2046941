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
