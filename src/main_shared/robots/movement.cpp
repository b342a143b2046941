/*
 * Steers robots by changing their velocity or heading a little each frame, and frees those that
 * are stuck. Circling, retreating and approaching each add a push scaled by FrameTime and then
 * brake if the robot is over its top speed; dodging and the melee approach choose among those
 * moves. The rescue functions instead set the position directly, and fall back on a teleport or on
 * fatal damage when no neighbouring segment has room.
 */
#include "robots/movement.h"

#include <algorithm>
#include <array>

#include "flow/clock.h"
#include "misc/error.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/boss.h"
#include "robots/robot_kinds.h"
#include "robots/robots_rules.h"
#include "world/damage.h"
#include "world/geometry.h"
#include "world/physics.h"
#include "world/player_death.h"
#include "world/wall.h"

namespace {

constexpr fix DODGE_RANGE = 80.0_fix;
constexpr fix DODGE_CONE = 0.875_fix;
constexpr fix MELEE_STANDOFF = 30.0_fix;

vm_vector& velocity_of(object& robot) {
    return robot.mtype.phys_info.velocity;
}

vm_vector times_fraction(const vm_vector& v, int numerator, int denominator) {
    return {v.x * numerator / denominator, v.y * numerator / denominator,
            v.z * numerator / denominator};
}

// Not a hard limit: each call takes off a quarter of the velocity, so a robot that is far too fast
// needs several calls to slow down.
void brake_above(object& robot, fix max_speed) {
    if (vm_vec_mag_quick(velocity_of(robot)) > max_speed)
        velocity_of(robot) = times_fraction(velocity_of(robot), 3, 4);
}

// 0..3. It holds for a few seconds whatever the frame rate, and differs from robot to robot.
int circling_direction(const object& robot) {
    int doublings = 0;
    int shift = 7;
    // A frame of 1/32 second takes 3 doublings to reach a quarter second, so the shift is 7 and
    // the direction lasts 128 frames, or 4 seconds. At 1/16 it is 2 doublings and 64 frames, again
    // 4 seconds. Shorter frames keep the shift of 7, and this test also bounds the loop at three
    // rounds.
    if (FrameTime >= F1_0 / 32) {
        while ((FrameTime << doublings) < 0.25_fix)
            doublings++;
        shift = doublings + 4;
    }
    return ((object_number(robot) * (doublings + 1) * 13 + Frame_counter) >> shift) & 3;
}

vm_vector circling_push(int direction, const vm_vector& vec_to_player) {
    // Cases 0 and 1 turn the vector a quarter circle either way about the y axis, 2 and 3 about
    // the z axis. The component along that axis is kept, so part of the push can still point at
    // the player.
    const vm_vector v = vm_vec_copy_scale(vec_to_player, FrameTime * 32);
    switch (direction) {
    case 0:
        return {v.z, v.y, -v.x};
    case 1:
        return {-v.z, v.y, v.x};
    case 2:
        return {-v.y, v.x, v.z};
    case 3:
        return {v.y, -v.x, v.z};
    default:
        fatal_error("Function move_around_player: Bad case.");
    }
}

// 0..1.0
fix health_of(const object& robot) {
    const fix strength = robot_info_of(robot).strength;
    // Avoids dividing by zero; such a robot counts as being in full health.
    if (strength <= 0)
        return F1_0;
    return fix_div(std::clamp(robot.shields, 0, strength), strength);
}

vm_vector sidestep_direction(const object& robot) {
    const vm_matrix& axes = robot.orient;
    const std::array directions{axes.uvec, -axes.uvec, axes.rvec, -axes.rvec};
    const int objnum = object_number(robot);
    // The choice changes every 32 frames, and the object number makes robots differ in it.
    return directions[(((3 * objnum + Frame_counter) >> 5) ^ objnum) & 3];
}

bool step_clear_toward(object& robot, const vm_vector& point) {
    const vm_vector start = robot.pos;
    // Tries the step on the robot itself, because the wall test works on the object. If it hits a
    // wall or ends outside the mine, the old position is put back.
    vm_vec_scale_add_to(robot.pos, vm_vec_direction_quick(point, start).unit, robot.size);
    if (!object_intersects_wall(robot)) {
        if (const int segnum = find_point_segment(robot.pos, robot.segnum); segnum != -1) {
            object_move_to_segment(object_number(robot), segnum);
            return true;
        }
    }
    robot.pos = start;
    return false;
}

}  // namespace

void ai_turn_towards_vector(const vm_vector& goal, object& obj, fix turn_time) {
    constexpr fix SHORTEST_USABLE = F1_0 / 256;
    // Has to come before the division by turn_time below.
    if (turn_time == 0)
        return;
    if (obj.type == OBJ_ROBOT && obj.id == ROBOT_PHYSICS_TURNER) {
        physics_turn_toward(goal, obj, turn_time);
        return;
    }

    vm_vector forward = goal;
    // Once nearly aligned, the heading snaps to the goal. Otherwise a share of the goal is added:
    // with a frame of 1/32 and a turn time of 1/2 second that share is 1/16.
    if (vm_vec_dot(goal, obj.orient.fvec) < F1_0 - FrameTime / 2) {
        forward = vm_vec_scale_add(obj.orient.fvec, goal, fix_div(FrameTime, turn_time));
        // A goal opposite to the heading can cancel it almost entirely, leaving too short a vector
        // to give a direction.
        if (vm_vec_normalize_quick(forward) < SHORTEST_USABLE)
            forward = goal;
    }
    forward += ai_turn_wobble(obj);
    // The old right vector is passed along so that the robot keeps its bank as it turns.
    vm_vector_to_matrix(obj.orient, forward, std::nullopt, obj.orient.rvec);
}

void move_around_player(object& robot, const vm_vector& vec_to_player, int evade_speed) {
    if (evade_speed == 0)
        return;
    vm_vector push = circling_push(circling_direction(robot), vec_to_player);
    // A positive evade speed strengthens the push while the player is in view: at half shields and
    // a speed of 2 it is multiplied by 2.5. A negative one leaves the push as it is.
    if (evade_speed > 0 &&
        vm_vec_dot(vec_to_player, robot.orient.fvec) > robot_field_of_view(robot))
        vm_vec_scale(push, health_of(robot) + fix_from_int(evade_speed));
    velocity_of(robot) += push;
    brake_above(robot, robot_max_speed(robot));
}

void ai_move_away_from_player(object& robot, const vm_vector& vec_to_player, bool sideways) {
    velocity_of(robot) -= vm_vec_copy_scale(vec_to_player, FrameTime * 16);
    if (sideways)
        vm_vec_scale_add_to(velocity_of(robot), sidestep_direction(robot), FrameTime * 32);
    brake_above(robot, robot_max_speed(robot));
}

void ai_move_towards_vector(object& robot, const vm_vector& direction, bool weighted) {
    vm_vector& velocity = velocity_of(robot);
    fix alignment = vm_vec_dot(vm_vec_copy_normalize_quick(velocity), robot.orient.fvec);
    // Halves the penalty for drifting: an alignment of 0.5 becomes 0.75, which just passes the
    // test below.
    if (robot_is_thief(robot))
        alignment = (alignment + F1_0) / 2;

    // A robot that moves across its heading loses half its velocity on each call, so the old
    // course dies away quickly. An aligned one gets the stronger push, 5/4 of the base at
    // difficulty 0 and twice the base at 3.
    if (weighted && alignment < 0.75_fix) {
        velocity = vm_vec_scale_add(times_fraction(velocity, 1, 2), direction, FrameTime * 32);
    } else {
        const vm_vector push = vm_vec_copy_scale(direction, FrameTime * 64);
        velocity += times_fraction(push, Difficulty_level + 5, 4);
    }
    brake_above(robot, robot_max_speed(robot) * (robot_rushes_in(robot) ? 2 : 1));
}

const object* ai_danger_weapon(const object& robot) {
    const ai_info& ai = robot.ctype.ai_info;
    if (ai.danger_weapon == -1)
        return nullptr;
    const object& weapon = Objects[ai.danger_weapon];
    // The slot may have been reused since the weapon was noted, so the type and the signature must
    // both still match.
    return weapon.type == OBJ_WEAPON && weapon.signature == ai.danger_weapon_sig ? &weapon
                                                                                 : nullptr;
}

void ai_dodge_weapon(object& robot, const object& weapon, const vm_vector& vec_to_player,
                     bool sees_all_round) {
    const Direction to_weapon = vm_vec_direction_quick(weapon.pos, robot.pos);
    if (!sees_all_round &&
        vm_vec_dot(to_weapon.unit, robot.orient.fvec) <= robot_field_of_view(robot))
        return;

    // Polygon weapons fly the way they point; for others the course is taken from the velocity.
    const vm_vector course = weapon.render_type == RT_POLYOBJ
                                 ? weapon.orient.fvec
                                 : vm_vec_copy_normalize_quick(weapon.mtype.phys_info.velocity);
    // The reversed vector runs from the weapon to the robot, so a high dot product means that the
    // shot is coming at it.
    if (vm_vec_dot(course, -to_weapon.unit) > DODGE_CONE && to_weapon.distance < DODGE_RANGE) {
        Ai_dodged = true;
        move_around_player(robot, vec_to_player,
                           robot_info_of(robot).evade_speed[Difficulty_level]);
    }
}

void ai_melee_approach(object& robot, fix dist_to_player, const vm_vector& vec_to_player) {
    // With a wait of 2 seconds, the robot is recovering while more than 0.5 seconds remain on the
    // timer.
    const bool recovering =
        ai_local(robot).fire_timer > robot_info_of(robot).firing_wait[Difficulty_level] / 4;
    // Closes in unless it is both recovering and near; a dead player is approached regardless.
    // Otherwise it circles about one time in four and backs off the rest.
    if (!(recovering && dist_to_player < MELEE_STANDOFF) && !Player_is_dead)
        ai_move_towards_vector_strong(robot, vec_to_player);
    else if (rand_next() < 0x2000)
        move_around_player(robot, vec_to_player, PLAIN_CIRCLING);
    else
        ai_move_away_from_player(robot, vec_to_player, true);
}

fvi_hit ai_cast_body_to(const object& robot, const vm_vector& point) {
    // The cast has the robot's own radius, so the result tells whether the whole body gets there,
    // not just a line of sight.
    return fvi_cast({.p0 = robot.pos,
                     .p1 = point,
                     .startseg = robot.segnum,
                     .rad = robot.size,
                     .thisobjnum = object_number(robot)})
        .hit_type;
}

void ai_move_to_segment_center(object& robot) {
    const vm_vector center = segment_center(robot.segnum);
    const Direction to_center = vm_vec_direction_quick(center, robot.pos);
    // Nearer than its own radius the robot is put on the centre at once; a full step would carry
    // it past.
    if (to_center.distance < robot.size) {
        robot.pos = center;
        if (object_intersects_wall(robot))
            ai_move_to_legal_spot(robot);
        return;
    }
    vm_vec_scale_add_to(robot.pos, to_center.unit, robot.size);
    // The step can end outside the mine, and then the centre is the fallback to search from.
    if (find_point_segment(robot.pos, robot.segnum) == -1) {
        robot.pos = center;
        ai_move_to_legal_spot(robot);
    }
}

void ai_move_to_legal_spot(object& robot) {
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
        if ((side_passability(robot.segnum, sidenum) & WID_FLY) &&
            step_clear_toward(robot, segment_center(Segments[robot.segnum].children[sidenum])))
            return;
    }
    // No neighbour had room. A boss teleports in a game that allows it; other robots take twice
    // their shields as damage, dealt in their own name.
    if (STUCK_BOSS_TELEPORTS && robot_is_boss(robot))
        boss_teleport(robot);
    else
        robot_take_damage(robot, robot.shields * 2, object_number(robot));
}
