/*
 * Finds where a gun is in the world by carrying its point up the chain of submodels, undoing each
 * joint's turn and adding its offset, then applying the robot's own orientation and position. Also
 * looks up joint lists.
 */
#include "robots/robot_model.h"

#include <algorithm>

#include "data/polymodel.h"

namespace {

// From the frame that the matrix describes to the one around it.
vm_vector rotate_out_of(const vm_matrix& frame, const vm_vector& point) {
    return vm_vec_rotate(point, vm_matrix_copy_transpose(frame));
}

}  // namespace

vm_vector robot_gun_position(const object& robot, int gun) {
    const robot_info& type = Robot_info[robot.id];
    const polymodel& model = Polygon_models[type.model_num];
    // An unusable gun number falls back to gun 0.
    if (gun < 0 || gun >= std::min<int>(type.n_guns, MAX_GUNS))
        gun = 0;

    vm_vector point = type.gun_points[gun];
    int submodel = type.gun_submodels[gun];
    // The climb ends at submodel 0, the root. Counting hops ends it even if the parents form a
    // loop.
    for (int hops = 0; submodel != 0 && submodel < MAX_SUBMODELS && hops < MAX_SUBMODELS; hops++) {
        const vm_matrix joint = vm_angles_to_matrix(robot.rtype.pobj_info.anim_angles[submodel]);
        point = rotate_out_of(joint, point) + model.submodel_offsets[submodel];
        submodel = model.submodel_parents[submodel];
    }
    return rotate_out_of(robot.orient, point) + robot.pos;
}

std::span<const robot_joint> robot_joint_list(int robot_type, int gun, int state) {
    const joint_list& joints = Robot_info[robot_type].anim_states[gun][state];
    if (joints.n_joints <= 0)
        return {};
    return std::span(Robot_joints).subspan(joints.offset, joints.n_joints);
}
