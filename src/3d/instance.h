// Drawing in an object's own frame. Every begin is matched by an end within the same picture.
#pragma once

#include "vecmat/vecmat.h"

constexpr int MAX_INSTANCE_DEPTH = 10;

inline int instance_depth = 0;

// Until the matching end, points are given relative to this position and orientation.
void r3d_begin_instance(vm_vector position);
void r3d_begin_instance(vm_vector position, const vm_matrix& orientation);
void r3d_begin_instance_angles(vm_vector position, vm_angles angles);
void r3d_end_instance();
