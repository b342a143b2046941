// The second game's lighting.
#pragma once

#include "main_shared/render/lighting.h"

inline bool Dynamic_lighting_on = true;

// An object's light glides to a new value only for as long as the viewer stays the same.
inline const object* Light_viewer;

void dynamic_light_set_viewer(const object& viewer);

// The eye itself sheds none: a headlight is a dynamic light like any other.
constexpr fix viewer_light_on_wall(const render_point& /*corner*/, const vm_vector& /*normal*/) {
    return 0;
}
