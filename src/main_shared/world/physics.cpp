// Drag, thrust, turning and levelling. The move through the mine is in physics_move.cpp.
#include "world/physics.h"

#include <algorithm>
#include <cstdlib>

#include "flow/clock.h"
#include "world/geometry.h"

namespace {

constexpr fix DRAG_SLICE = F1_0 / 64;  // drag is the share of speed lost in this time
constexpr fix BANK_PER_TURN_RATE = 10082;
constexpr fix ROLL_RATE = 0.125_fix;  // turns a second
constexpr int LEVEL_ENOUGH = 1024;    // an angle

void turn(object& obj, vm_angles angles) {
    obj.orient = vm_matrix_multiply(obj.orient, vm_angles_to_matrix(angles));
}

void roll(object& obj, int angle) {
    if (angle != 0)
        turn(obj, {0, static_cast<fix_angle>(angle), 0});
}

// A frame of 1/64 second allows 1024 * 0.125 = 128 angle units, where 65536 are a full turn.
int limit_roll(int angle) {
    const fix limit = fix_mul(FrameTime, ROLL_RATE);
    return std::clamp(angle, -limit, limit);
}

fix_angle angle_this_frame(fix rate) {
    return static_cast<fix_angle>(fix_mul(rate, FrameTime));
}

// A heading rate of one turn a second asks for a bank of -10082, about 55 degrees. The bank creeps
// toward that by at most limit_roll each frame, and back to zero when the turn ends.
void bank_into_turn(phys_info& phys) {
    const auto target = static_cast<fix_angle>(-fix_mul(phys.rot_velocity.y, BANK_PER_TURN_RATE));
    phys.turn_roll = static_cast<fix_angle>(phys.turn_roll + limit_roll(target - phys.turn_roll));
}

// Of the side that is most nearly below the ship.
vm_vector floor_normal(const object& obj) {
    const auto& sides = Segments[obj.segnum].sides;
    const side* floor = &sides[0];
    fix best_dot = -F1_0;
    for (const side& s : sides) {
        const fix dot = vm_vec_dot(s.normals[0], obj.orient.uvec);
        if (dot > best_dot) {
            best_dot = dot;
            floor = &s;
        }
    }
    // A side split into two faces has two normals, and their average stands for the whole side.
    if (side_faces_count(*floor) == 1)
        return floor->normals[0];
    return vm_vec_copy_normalize(vm_vec_avg(floor->normals[0], floor->normals[1]));
}

// A difference of 0xE000 becomes -0x2000: the same direction reached by the short way.
int shorter_way_round(int angle) {
    if (angle > 0x8000)
        return angle - 0x10000;
    return angle < -0x8000 ? angle + 0x10000 : angle;
}

// Small corrections are hurried, unless they reverse the present turn.
fix turn_rate_for(int angle, fix seconds, fix present_rate) {
    fix rate = fix_div_guarded(shorter_way_round(angle), seconds);
    // A rate of 0x400 becomes 0x1000. If the object is now turning the other way, the next test
    // brings it back to 0x400.
    if (std::abs(rate) < 0x1000)
        rate *= 4;
    // The exclusive or is negative exactly when the two signs differ.
    if ((rate ^ present_rate) < 0 && std::abs(rate) < 0x2000)
        rate /= 4;
    return rate;
}

}  // namespace

// Whole slices and then a fraction of one, so that the result hardly depends on the frame rate.
void physics_apply_drag(const phys_info& phys, vm_vector& velocity, const vm_vector& thrust,
                        fix drag) {
    if (drag == 0)
        return;
    // A frame of 1638 holds one slice of 1024 with 614 left over, a fraction of about 0.6.
    const int slices = FrameTime / DRAG_SLICE;
    const fix fraction = fix_div(FrameTime % DRAG_SLICE, DRAG_SLICE);
    const fix kept_per_slice = F1_0 - drag;
    const fix kept_in_fraction = F1_0 - fix_mul(fraction, drag);

    if (phys.flags & PF_USES_THRUST) {
        // The speed gained in one slice. It is added before the drag is taken, and
        // physics_thrust_from_velocity relies on that order.
        const vm_vector gain = vm_vec_copy_scale(thrust, fix_div_guarded(F1_0, phys.mass));
        for (int i = 0; i < slices; i++)
            velocity = vm_vec_copy_scale(velocity + gain, kept_per_slice);
        velocity = vm_vec_copy_scale(vm_vec_scale_add(velocity, gain, fraction), kept_in_fraction);
    } else {
        // Without thrust each slice merely scales the velocity, so the factors are multiplied
        // first and applied once.
        fix kept = F1_0;
        for (int i = 0; i < slices; i++)
            kept = fix_mul(kept, kept_per_slice);
        vm_vec_scale(velocity, fix_mul(kept, kept_in_fraction));
    }
}

void physics_rotate_object(object& obj) {
    phys_info& phys = obj.mtype.phys_info;
    if (phys.rot_velocity == vm_vector{} && phys.rot_thrust == vm_vector{})
        return;
    // An object that spins freely and has no thrust keeps its spin undiminished. For others the
    // drag on rotation is two and a half times that on movement.
    if ((phys.flags & PF_USES_THRUST) || !(phys.flags & PF_FREE_SPINNING))
        physics_apply_drag(phys, phys.rot_velocity, phys.rot_thrust, phys.drag * 5 / 2);

    // The bank is for show: the turn itself is made without it.
    roll(obj, -phys.turn_roll);
    turn(obj, {.pitch = angle_this_frame(phys.rot_velocity.x),
               .bank = angle_this_frame(phys.rot_velocity.z),
               .heading = angle_this_frame(phys.rot_velocity.y)});
    if (phys.flags & PF_TURNROLL)
        bank_into_turn(phys);
    roll(obj, phys.turn_roll);
    // Repeated fixed-point products slowly bend the axes out of square, so they are straightened
    // after each turn.
    matrix_reorthogonalize(obj.orient);
}

void physics_level_ship(object& obj) {
    const vm_vector up = floor_normal(obj);
    // With the nose within 60 degrees of the floor's normal or its opposite, the ship is left
    // alone, as level has little meaning there.
    if (std::abs(vm_vec_dot(up, obj.orient.fvec)) >= 0.5_fix)
        return;
    const vm_matrix level = vm_vector_to_matrix(obj.orient.fvec, up);
    // Adding turn_roll cancels the bank of the present turn, so that only the tilt beyond it is
    // levelled.
    const auto tilt =
        static_cast<fix_angle>(vm_vec_angle_between(obj.orient.uvec, level.uvec, obj.orient.fvec) +
                               obj.mtype.phys_info.turn_roll);
    if (std::abs(tilt) > LEVEL_ENOUGH)
        roll(obj, limit_roll(tilt));
}

void physics_push(object& obj, const vm_vector& force) {
    phys_info& phys = obj.mtype.phys_info;
    if (obj.movement_type == MT_PHYSICS && phys.mass != 0)
        vm_vec_scale_add_to(phys.velocity, force, fix_div(F1_0, phys.mass));
}

void physics_push_rotation(object& obj, const vm_vector& force) {
    if (obj.movement_type != MT_PHYSICS)
        return;
    const fix mass = obj.mtype.phys_info.mass;
    const fix strength = vm_vec_mag(force) / 8;
    fix seconds = 4.0_fix;
    // The comparison with mass >> 14 keeps the quotient below within 32 bits. A mass of 4 and a
    // strength of 2 give 2 seconds; a strength of 32 would give 1/8, which is raised to the
    // minimum. Weaker blows keep the slow 4 seconds.
    if (strength >= 256 && strength >= mass >> 14) {
        const bool robot = obj.type == OBJ_ROBOT;
        seconds = std::max(fix_div(mass, strength), robot ? 0.25_fix : 0.5_fix);
        if (robot)
            robot_stun_by_blow(obj);
    }
    physics_turn_toward(force, obj, seconds);
}

void physics_turn_toward(const vm_vector& goal, object& obj, fix rate) {
    if (goal == vm_vector{})
        return;
    // The rate is a time, so doubling it halves the speed of the turn.
    if (obj.control_type == CT_MORPH)
        rate *= 2;
    const vm_angles wanted = vm_vector_to_angles(goal);
    const vm_angles present = vm_vector_to_angles(obj.orient.fvec);
    vm_vector& spin = obj.mtype.phys_info.rot_velocity;
    spin = {turn_rate_for(wanted.pitch - present.pitch, rate, spin.x),
            turn_rate_for(wanted.heading - present.heading, rate, spin.y), 0};
}

void physics_thrust_from_velocity(object& obj) {
    phys_info& phys = obj.mtype.phys_info;
    // Solves v = (v + thrust / mass) * (1 - drag) for the thrust, which is the balance that a
    // slice of physics_apply_drag reaches. The result holds only for objects with PF_USES_THRUST,
    // as thrust is ignored for the rest.
    phys.thrust = vm_vec_copy_scale(phys.velocity,
                                    fix_muldiv_guarded(phys.mass, phys.drag, F1_0 - phys.drag));
}

void matrix_reorthogonalize(vm_matrix& m) {
    vm_vector_to_matrix(m, m.fvec, m.uvec);
}
