#include "world/physics.h"

#include "flow/cheats.h"
#include "world/object_frame.h"

namespace {

constexpr int STUNNED_FRAMES = 2;

}  // namespace

bool object_ignores_walls(const object& obj) {
    return Ghost_cheat && object_is_local_ship(obj);
}

// A bounced shot keeps its reflected velocity: the net move of a frame that ends just off the wall
// would still point into it, and nothing else would ever turn it away. Robots and powerups bounce
// too, but leave with their net move, so that a robot that its mind drives into a wall slides
// along it.
bool physics_deflect(object& obj, const vm_vector& normal, bool) {
    phys_info& phys = obj.mtype.phys_info;
    const bool bounce = phys.flags & PF_BOUNCE;
    vm_vec_scale_add_to(phys.velocity, normal,
                        -vm_vec_dot(normal, phys.velocity) * (bounce ? 2 : 1));
    return bounce && obj.type == OBJ_WEAPON;
}

void robot_stun_by_blow(object& robot) {
    robot.ctype.ai_info.SKIP_FRAMES = STUNNED_FRAMES;
}
