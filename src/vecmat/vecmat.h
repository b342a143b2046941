// Vectors, matrices and angle triples in fixed point.
#pragma once

#include "vecmat/fix.h"

struct vm_vector {
    fix x, y, z;

    bool operator==(const vm_vector&) const = default;
};

// The right, up and forward axes of an orientation.
struct vm_matrix {
    vm_vector rvec, uvec, fvec;

    bool operator==(const vm_matrix&) const = default;
};

struct vm_angles {
    fix_angle pitch, bank, heading;

    bool operator==(const vm_angles&) const = default;
};
