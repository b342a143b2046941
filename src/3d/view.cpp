/*
 * Turns the canvas and the viewer into shared scale factors and a view matrix, and projects
 * view-space points to pixels with them. `r3d_set_view` uses the scale that `r3d_start_frame`
 * computes, so the frame must be started first.
 */
#include "3d/view.h"

#include "2d/screen.h"
#include "3d/clipper.h"
#include "3d/hooks.h"
#include "3d/instance.h"

void r3d_init() {
    r3d_set_draw_hooks(nullptr, nullptr, nullptr);
    instance_depth = 0;
}

void r3d_start_frame() {
    R3d_canvas_w = gr_current_canvas->width();
    R3d_canvas_h = gr_current_canvas->height();
    R3d_canvas_w2 = fix_from_int(R3d_canvas_w) / 2;
    R3d_canvas_h2 = fix_from_int(R3d_canvas_h) / 2;

    // The shorter side of the canvas spans the nominal field of view; the longer one sees more.
    const fix shape = fix_muldiv_guarded(R3d_canvas_h, gr_current_screen.aspect, R3d_canvas_w);
    // A 640 by 480 canvas with an aspect of 1.0 has a shape of 0.75, so x shrinks to 0.75 and y
    // stays.
    R3d_matrix_scale =
        shape > F1_0 ? vm_vector{F1_0, fix_div(F1_0, shape), F1_0} : vm_vector{shape, F1_0, F1_0};

    free_point_num = 0;
    tmap_setup_frame();
}

void r3d_end_frame() {
    free_point_num = 0;
}

void r3d_set_view(vm_vector position, const vm_matrix& orientation, fix zoom) {
    R3d_view_position = position;
    R3d_view_zoom = zoom;

    // Axes only ever shrink, so that scaling cannot make a coordinate overflow.
    vm_vector scale = R3d_matrix_scale;
    // A zoom of 2.0 halves x and y, which widens the view; 0.5 halves z, which narrows it.
    if (zoom > F1_0) {
        const fix shrink = fix_div(F1_0, zoom);
        scale.x = fix_mul(scale.x, shrink);
        scale.y = fix_mul(scale.y, shrink);
    } else {
        scale.z = fix_mul(scale.z, zoom);
    }
    R3d_window_scale = scale;
    R3d_view_matrix = {vm_vec_copy_scale(orientation.rvec, scale.x),
                       vm_vec_copy_scale(orientation.uvec, scale.y),
                       vm_vec_copy_scale(orientation.fvec, scale.z)};
}

bool r3d_project_point(render_point& point) {
    if (point.p3_flags & PF_PROJECTED)
        return true;
    if (point.p3_codes & CLIP_BEHIND)
        return false;

    // The codes must match the vector: the test above is what keeps a z of 0 out of this division.
    // On a canvas 320 wide, x = z / 2 lands at 160 + 80 = 240.
    const auto x = fix_muldiv_checked(point.p3_vec.x, R3d_canvas_w2, point.p3_vec.z);
    const auto y = fix_muldiv_checked(point.p3_vec.y, R3d_canvas_h2, point.p3_vec.z);
    if (!x || !y) {
        point.p3_flags |= PF_OVERFLOW;
        return false;
    }
    point.p3_sx = R3d_canvas_w2 + *x;
    point.p3_sy = R3d_canvas_h2 - *y;
    point.p3_flags |= PF_PROJECTED;
    return true;
}
