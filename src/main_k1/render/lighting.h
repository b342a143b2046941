// The first game's lighting: the eye itself sheds some.
#pragma once

#include "3d/point.h"
#include "main_shared/render/lighting.h"

// The facing is up to 0.5 for a face that looks straight at the viewer.
fix headlight_light_at_point(const vm_vector& view_position, fix facing);

inline fix viewer_light_on_wall(const render_point& corner, const vm_vector& normal) {
    return headlight_light_at_point(
        corner.p3_vec, fix_mul(0.5_fix, -vm_vec_dot(Viewer_object->orient.fvec, normal)));
}
