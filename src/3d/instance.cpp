/*
 * Saves the view on a fixed stack and replaces it with one relative to an object, so nested frames
 * build on each other and are undone in reverse order.
 */
#include "3d/instance.h"

#include <array>

#include "3d/view.h"
#include "misc/error.h"

namespace {

struct SavedView {
    vm_matrix matrix;
    vm_vector position;
};

std::array<SavedView, MAX_INSTANCE_DEPTH> Saved_views;

}  // namespace

// The points stay where they are: the viewer is moved into their frame.
void r3d_begin_instance(vm_vector position) {
    if (instance_depth == MAX_INSTANCE_DEPTH)
        fatal_error("Models are nested more than %d deep", MAX_INSTANCE_DEPTH);
    Saved_views[instance_depth++] = {R3d_view_matrix, R3d_view_position};
    R3d_view_position -= position;
}

void r3d_begin_instance(vm_vector position, const vm_matrix& orientation) {
    r3d_begin_instance(position);
    // The position must already be relative to the object, because the rotation turns it about the
    // object's origin.
    R3d_view_position = vm_vec_rotate(R3d_view_position, orientation);
    R3d_view_matrix = vm_matrix_multiply(vm_matrix_copy_transpose(orientation), R3d_view_matrix);
}

void r3d_begin_instance_angles(vm_vector position, vm_angles angles) {
    r3d_begin_instance(position, vm_angles_to_matrix(angles));
}

void r3d_end_instance() {
    // Needs an open instance, since the depth is lowered without a test.
    const SavedView& saved = Saved_views[--instance_depth];
    R3d_view_matrix = saved.matrix;
    R3d_view_position = saved.position;
}
