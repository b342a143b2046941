// Random scatter. The components are drawn in the order x, y, z, which peers and demos rely on.
#pragma once

#include "misc/rand.h"
#include "vecmat/vecmat.h"

// -0.25 to 0.25.
inline fix rand_centred() {
    return rand_next() - 0x4000;
}

// 0 to `count` - 1.
inline int rand_below(int count) {
    return rand_next() * count >> 15;
}

inline bool rand_coin() {
    return rand_next() > 0x4000;
}

// One call of `component` for each axis. A braced list is evaluated from left to right.
vm_vector draw_vector(auto component) {
    return {component(), component(), component()};
}
