#include "world/physics.h"

#include "flow/cheats.h"
#include "world/object_frame.h"

namespace {

constexpr int STUNNED_FRAMES = 2;

}  // namespace

bool object_ignores_walls(const object& obj) {
    return Ghost_cheat && object_is_local_ship(obj);
}

// Even after a bounce the move ends with the velocity that the distance covered gives.
bool physics_deflect(object& obj, const vm_vector& normal, bool) {
    phys_info& phys = obj.mtype.phys_info;
    const int rebound = phys.flags & PF_BOUNCE ? 2 : 1;
    vm_vec_scale_add_to(phys.velocity, normal, -vm_vec_dot(normal, phys.velocity) * rebound);
    return false;
}

void robot_stun_by_blow(object& robot) {
    robot.ctype.ai_info.SKIP_FRAMES = STUNNED_FRAMES;
}
