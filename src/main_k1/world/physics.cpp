#include "world/physics.h"

#include "flow/cheats.h"
#include "world/object_frame.h"

namespace {

constexpr int STUNNED_FRAMES = 2;

}  // namespace

bool object_ignores_walls(const object& obj) {
    return Ghost_cheat && object_is_local_ship(obj);
}

// A bounce keeps its reflected velocity: the net move of a frame that ends just off the wall would
// still point into it.
bool physics_deflect(object& obj, const vm_vector& normal, bool) {
    phys_info& phys = obj.mtype.phys_info;
    const bool bounce = phys.flags & PF_BOUNCE;
    vm_vec_scale_add_to(phys.velocity, normal,
                        -vm_vec_dot(normal, phys.velocity) * (bounce ? 2 : 1));
    return bounce;
}

void robot_stun_by_blow(object& robot) {
    robot.ctype.ai_info.SKIP_FRAMES = STUNNED_FRAMES;
}
