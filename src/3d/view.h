// The viewer, and the way from world points to view space and to the screen.
//
// A picture is made by `r3d_start_frame`, `r3d_set_view`, any drawing, and `r3d_end_frame`.
#pragma once

#include "3d/point.h"
#include "vecmat/vecmat.h"

// Both are in the frame of the innermost instance. The matrix's rows are scaled by
// `R3d_window_scale`, so that in view space the sides of the view always slope at 45 degrees.
inline vm_vector R3d_view_position{};
inline vm_matrix R3d_view_matrix{};

inline fix R3d_view_zoom = 0;
inline vm_vector R3d_matrix_scale{};  // corrects the canvas's aspect
inline vm_vector R3d_window_scale{};  // the same with the zoom applied

inline int R3d_canvas_w = 0;
inline int R3d_canvas_h = 0;
inline fix R3d_canvas_w2 = 0;  // half the width
inline fix R3d_canvas_h2 = 0;

// Puts the layer in its starting state. It holds nothing that needs closing.
void r3d_init();

// On the current canvas.
void r3d_start_frame();
void r3d_end_frame();

void r3d_set_view(vm_vector position, const vm_matrix& orientation, fix zoom);

// A direction or an offset in view space.
[[nodiscard]] inline vm_vector r3d_rotate_delta(vm_vector delta) {
    return vm_vec_rotate(delta, R3d_view_matrix);
}

// Returns the clip codes.
inline uint8_t r3d_rotate_point(render_point& dest, vm_vector world_point) {
    dest.p3_vec = r3d_rotate_delta(world_point - R3d_view_position);
    dest.p3_flags = 0;
    return r3d_code_point(dest);
}

[[nodiscard]] inline render_point r3d_rotate_point(vm_vector world_point) {
    render_point point{};
    r3d_rotate_point(point, world_point);
    return point;
}

// `delta` is in view space already.
[[nodiscard]] inline render_point r3d_offset_point(const render_point& src, vm_vector delta) {
    render_point point{.p3_vec = src.p3_vec + delta};
    r3d_code_point(point);
    return point;
}

// Sets `PF_PROJECTED` or `PF_OVERFLOW`, unless the point is behind the eye. True when the point
// has a screen position afterwards.
bool r3d_project_point(render_point& point);

[[nodiscard]] inline fix r3d_point_depth(vm_vector world_point) {
    return vm_vec_dot(world_point - R3d_view_position, R3d_view_matrix.fvec);
}

[[nodiscard]] inline bool r3d_normal_faces_viewer(vm_vector point, vm_vector normal) {
    return vm_vec_dot(R3d_view_position - point, normal) > 0;
}
