/*
 * Turns a collision into a new velocity and turns blows into frames that a robot skips.
 * physics_deflect either lets an object slide along the wall or throws it back, and on the way it
 * counts bounces and caps the speed that a force field gives.
 */
#include "world/physics.h"

#include "data/tables.h"
#include "flow/clock.h"
#include "misc/rand.h"

namespace {

constexpr fix MAX_FORCE_FIELD_REBOUND = 100.0_fix;
constexpr fix MAX_STUN_TIME = 0.75_fix;

void count_bounce(phys_info& phys) {
    // Two bounces are allowed: the first sets PF_BOUNCED_ONCE, the second clears PF_BOUNCE too, so
    // the third ordinary wall is slid along.
    if (!(phys.flags & PF_BOUNCES_TWICE))
        return;
    if (phys.flags & PF_BOUNCED_ONCE)
        phys.flags &= ~(PF_BOUNCE | PF_BOUNCED_ONCE | PF_BOUNCES_TWICE);
    else
        phys.flags |= PF_BOUNCED_ONCE;
}

void limit_speed(vm_vector& velocity, fix limit) {
    const fix speed = vm_vec_mag_quick(velocity);
    if (speed > limit)
        vm_vec_scale(velocity, fix_div(limit, speed));
}

}  // namespace

bool object_ignores_walls(const object&) {
    return false;
}

bool physics_deflect(object& obj, const vm_vector& normal, bool force_field) {
    phys_info& phys = obj.mtype.phys_info;
    const fix speed_into_wall = vm_vec_dot(normal, phys.velocity);
    if (!force_field && !(phys.flags & PF_BOUNCE)) {
        vm_vec_scale_add_to(phys.velocity, normal, -speed_into_wall);
        return false;
    }

    // Twice the inward speed mirrors the motion, four times throws a player back at three times
    // the speed: -10 into the wall becomes +30.
    const int rebound = force_field && obj.type == OBJ_PLAYER ? 4 : 2;
    count_bounce(phys);
    vm_vec_scale_add_to(phys.velocity, normal, -speed_into_wall * rebound);
    if (force_field)
        limit_speed(phys.velocity, MAX_FORCE_FIELD_REBOUND);
    if (obj.type == OBJ_WEAPON)
        vm_vector_to_matrix(obj.orient, phys.velocity, obj.orient.uvec);
    return true;
}

// Each blow costs an eighth of a second, counted in frames.
void robot_stun_by_blow(object& robot) {
    const robot_info& type = Robot_info[robot.id];
    auto& skipped_frames = robot.ctype.ai_info.SKIP_FRAMES;
    // The limit is tested before adding, so the last blow may pass it. At 32 frames a second a
    // blow adds 4 frames and the limit is 24.
    if (type.attack_type || type.thief || skipped_frames * FrameTime >= MAX_STUN_TIME)
        return;
    skipped_frames += rand_round(fix_div_guarded(F1_0, FrameTime * 8));
}
