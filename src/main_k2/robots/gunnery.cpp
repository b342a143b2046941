/*
 * Decides when a robot fires, with which gun and in what direction. ai_robot_fire is the way in
 * for a frame: it fires blind when the player is out of view and the last target is far off, and
 * otherwise strikes or shoots, recoils and moves to the next gun. Both kinds of shot pass through
 * ai_fire_gun_at, which may refuse, then aims, launches and restarts the timer. Gun 0 has a timer
 * of its own where the robot has a second weapon. Last_fired_pos carries the latest target from
 * one shot to the next.
 */
#include "robots/gunnery.h"

#include <algorithm>
#include <cstdlib>

#include "flow/player.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/awareness.h"
#include "robots/boss.h"
#include "robots/movement.h"
#include "robots/robot_frame.h"
#include "robots/robot_model.h"
#include "weapons/shake.h"
#include "world/geometry.h"
#include "world/player_death.h"
#include "world/wall.h"

namespace {

// On a robot with a second weapon this gun fires that weapon alone, and the others fire the first.
constexpr int SECOND_WEAPON_GUN = 0;

constexpr fix SLOWEST_LED_SPEED = 4.0_fix;
constexpr fix LONGEST_LEAD = 200.0_fix;
constexpr fix LEADING_CONE = 0.5_fix;
constexpr fix BOSS_FIRING_CONE = 0.25_fix;

bool fires_second_weapon(const object& robot, int gun) {
    return gun == SECOND_WEAPON_GUN && robot_has_second_weapon(robot_info_of(robot));
}

int weapon_of_gun(const object& robot, int gun) {
    const robot_info& type = robot_info_of(robot);
    return fires_second_weapon(robot, gun) ? type.weapon_type2 : type.weapon_type;
}

bool must_hold_fire(const object& robot) {
    const ai_info& ai = robot.ctype.ai_info;
    // A dying robot is marked in its own ai_info, but a dying boss may be marked in
    // Boss_dying_start_time, so both are tested.
    return (ai.MISC_FLAGS & AI_CHASES_MISSILE) || !ai_may_shoot(robot) ||
           ai.dying_start_time != 0 || (robot_is_boss(robot) && Boss_dying_start_time != 0);
}

// A robot that pokes its gun through a corner is moved out of it.
bool gun_is_behind_wall(object& robot, const vm_vector& gun_point) {
    // With the flag clear the gun is taken to be in the robot's own segment, and the costlier
    // tests are skipped.
    if (!(robot.ctype.ai_info.MISC_FLAGS & AI_GUN_IN_OTHER_SEGMENT))
        return false;
    const int gun_seg = find_point_segment(gun_point, robot.segnum);
    // If the gun is in an adjoining segment, the side between the two settles it without casting a
    // ray.
    if (const int sidenum = segment_connecting_side(gun_seg, robot.segnum); sidenum != -1)
        return !(side_passability(robot.segnum, sidenum) & WID_FLY);

    const fvi_info hit = fvi_cast({.p0 = robot.pos,
                                   .p1 = gun_point,
                                   .startseg = robot.segnum,
                                   .thisobjnum = object_number(robot),
                                   .flags = FVI_PASS_TRANSPARENT});
    if (hit.hit_type == HIT_NONE)
        return false;
    // The gun point is out of date after this move, so the shot is given up for now.
    ai_move_to_segment_center(robot);
    return true;
}

fix aim_error_scale(const object& robot) {
    // An aim of 0 gives the full 8.0, and an aim of 255 leaves about 1.03.
    const fix scale = 8.0_fix - robot_info_of(robot).aim * 0x700;
    if (Shake_intensity == 0)
        return scale;
    return fix_mul(scale, std::max(F1_0 - std::abs(Shake_intensity), 0.5_fix));
}

vm_vector aim_shot(const object& robot, const vm_vector& gun_point, int gun,
                   const vm_vector& target) {
    constexpr int MOST_TRIES = 4;
    // About half the shots try to lead the player. When no lead is possible they are scattered
    // like the rest.
    if (rand_next() < 0x4000) {
        if (const std::optional<vm_vector> lead = ai_lead_target(robot, gun_point, target, gun))
            return *lead;
    }
    const fix scale = aim_error_scale(robot);
    for (int tries = 1;; tries++) {
        const vm_vector point = vm_vec_scale_add(target, ai_random_aim_error(), scale);
        const vm_vector direction = vm_vec_direction_quick(point, gun_point).unit;
        // Draws a new error until the shot is within about 75 degrees of where the robot faces.
        // The fourth try is used whatever its direction, so the loop ends.
        if (tries == MOST_TRIES || vm_vec_dot(direction, robot.orient.fvec) >= 0.25_fix)
            return direction;
    }
}

// Nothing for a weapon that is not led.
std::optional<fix> leading_speed(const weapon_info& weapon) {
    const fix speed = weapon.speed[Difficulty_level];
    // On the two lowest difficulty levels weapons marked as matter are not led at all.
    if (speed < F1_0 || (weapon.matter && Difficulty_level <= 1))
        return std::nullopt;
    // A speed above the real one shortens the reckoned flight and so the lead. With five levels,
    // level 3 doubles the speed and halves the time, and the top level uses the true speed.
    return weapon.matter ? speed * (NUM_DIFFICULTY_LEVELS - Difficulty_level) : speed;
}

// The velocity that would carry a shot from gun to target in the given time, with the target's own
// motion added. A target 60 away and moving at 10, with a flight of 2 seconds, gives 10 + 30 = 40.
fix ai_lead_component(fix target, fix gun, fix target_speed, fix flight_time) {
    return target_speed + fix_div_guarded(target - gun, flight_time);
}

bool is_homing(int weapon_type) {
    // The test for -1, which stands for no weapon, must come before the table is indexed.
    return weapon_type != -1 && Weapon_info[weapon_type].homing_flag == 1;
}

bool has_homing_weapon(const object& robot) {
    const robot_info& type = robot_info_of(robot);
    return (!robot_is_melee(robot) && is_homing(type.weapon_type)) || is_homing(type.weapon_type2);
}

bool blind_shot_is_ready(const robot_frame& frame) {
    const int gun = frame.ai.GUN_NUM;
    const fix timer = gun == SECOND_WEAPON_GUN ? frame.local.fire_timer2 : frame.local.fire_timer;
    return frame.has_gun_point() && (!frame.animates || frame.local.gun_state[gun] == AIS_FIRE) &&
           timer <= 0 && vm_vec_dist_quick(Ai_hit_pos, frame.robot.pos) > BLIND_SHOT_CLEARANCE;
}

// A homing shot may find the player round a corner.
void fire_blind(robot_frame& frame) {
    if (!has_homing_weapon(frame.robot))
        return;
    if (blind_shot_is_ready(frame)) {
        // Refusal leaves the gun number alone, so the same gun can try again later.
        if (!frame.may_act(PRIORITY_FIRE))
            return;
        ai_fire_gun_at(frame.robot, frame.gun_point, frame.ai.GUN_NUM, Ai_player_pos);
        ai_start_recoil(frame);
    }
    // Moves on even when this gun was not ready, so that another gets its turn. Gun 0 is included
    // here, unlike in ai_select_next_gun, which skips it when it holds a second weapon.
    if (++frame.ai.GUN_NUM >= frame.type.n_guns)
        frame.ai.GUN_NUM = 0;
}

bool is_lined_up(const robot_frame& frame) {
    const fix dot = vm_vec_dot(frame.robot.orient.fvec, frame.sight.vec_to_player);
    // A boss may fire while turned much further from the player than other robots.
    return dot >= FIRING_CONE || (robot_is_boss(frame.robot) && dot > BOSS_FIRING_CONE);
}

// False when the robot has not got to attack.
bool shoot(robot_frame& frame) {
    // Without a gun point nothing is fired, but true lets ai_robot_fire go on to the next gun
    // instead of staying with this one.
    if (!frame.has_gun_point())
        return true;
    if (!frame.may_act(PRIORITY_FIRE))
        return false;

    // Out of view, the robot keeps shooting at the place it last fired at, and does not learn
    // where the player is now.
    const vm_vector target = frame.sight.visibility == VIS_IN_VIEW ? Ai_player_pos : Last_fired_pos;
    const auto fire = [&](const vm_vector& gun_point, int gun) {
        ai_fire_gun_at(frame.robot, gun_point, gun, target);
        Last_fired_pos = target;
    };
    if (frame.local.fire_timer <= 0)
        fire(frame.gun_point, frame.ai.GUN_NUM);
    // The second weapon can go off in the same call as the current gun, as its timer is separate.
    // Its position is worked out anew because frame.gun_point belongs to the current gun.
    if (frame.ai.GUN_NUM != SECOND_WEAPON_GUN && frame.local.fire_timer2 <= 0 &&
        robot_has_second_weapon(frame.type))
        fire(robot_gun_position(frame.robot, SECOND_WEAPON_GUN), SECOND_WEAPON_GUN);
    return true;
}

// A robot that was idle or following a path starts to chase once it has shot, unless its behaviour
// is one of those that keep to their own ways.
void take_up_chase(robot_frame& frame) {
    const ai_behaviour behaviour = frame.ai.behaviour;
    if (behaviour == AIB_FLEE || behaviour == AIB_HOLD || behaviour == AIB_SNIPER ||
        behaviour == AIB_PATROL)
        return;
    if (frame.local.mode == AIM_FOLLOW_PATH || frame.local.mode == AIM_IDLE)
        frame.local.mode = AIM_CHASE;
}

}  // namespace

// An unseen player still counts as a target while the last position fired at is near.
bool ai_has_target(int visibility) {
    return visibility != VIS_BLOCKED || Ai_fired_pos_distance < BLIND_FIRE_RADIUS;
}

// The sooner of the two timers; a result of 0 or less means that at least one has run out.
fix ai_time_to_fire(const ai_local_state& local) {
    return std::min(local.fire_timer, local.fire_timer2);
}

// Only the timer of the weapon just used is restarted, so neither weapon delays the other.
void ai_set_next_fire_time(object& robot, int gun) {
    if (fires_second_weapon(robot, gun))
        ai_local(robot).fire_timer2 = robot_info_of(robot).firing_wait2[Difficulty_level];
    else  // a sniper's bursts are twice as long, on average
        ai_time_burst(robot, robot.ctype.ai_info.behaviour != AIB_SNIPER || rand_next() > 0x4000);
}

void ai_claw_side_effect(const object& robot) {
    fix& energy = local_player().energy;
    if (const int drain = robot_info_of(robot).energy_drain; drain != 0 && energy != 0)
        energy = std::max(energy - fix_from_int(drain), 0);
}

void ai_select_next_gun(object& robot) {
    const robot_info& type = robot_info_of(robot);
    int8_t& gun = robot.ctype.ai_info.GUN_NUM;
    // With three guns the order is 0, 1, 2, 0; if gun 0 holds a second weapon it is 1, 2, 1, since
    // shoot fires gun 0 alongside the others. A single gun stays at 0.
    if (++gun >= type.n_guns)
        gun = type.n_guns > 1 && robot_has_second_weapon(type) ? 1 : 0;
}

std::optional<vm_vector> ai_lead_target(const object& robot, const vm_vector& gun_point,
                                        const vm_vector& target, int gun) {
    const vm_vector& velocity = ConsoleObject->mtype.phys_info.velocity;
    // Measured from the zero vector, the velocity yields the player's speed as distance and
    // heading as unit.
    const Direction motion = vm_vec_direction_quick(velocity, {});
    const Direction direct = vm_vec_direction_quick(target, gun_point);
    // Above 0.5 either way, the player is moving mostly towards or away from the gun, where a lead
    // would change little.
    if (ai_player_is_cloaked() || motion.distance < SLOWEST_LED_SPEED ||
        direct.distance > LONGEST_LEAD || std::abs(vm_vec_dot(direct.unit, motion.unit)) > 0.5_fix)
        return std::nullopt;
    const std::optional<fix> speed = leading_speed(Weapon_info[weapon_of_gun(robot, gun)]);
    if (!speed)
        return std::nullopt;

    const fix time = fix_div_guarded(direct.distance, *speed);
    const vm_vector lead =
        vm_vec_copy_normalize_quick({ai_lead_component(target.x, gun_point.x, velocity.x, time),
                                     ai_lead_component(target.y, gun_point.y, velocity.y, time),
                                     ai_lead_component(target.z, gun_point.z, velocity.z, time)});
    // Tries the full lead first, then the halfway point between it and the direct line. If the
    // robot faces too far from both, the caller falls back on a scattered shot.
    for (const vm_vector& direction : {lead, vm_vec_copy_scale(lead + direct.unit, 0.5_fix)}) {
        if (vm_vec_dot(direction, robot.orient.fvec) >= LEADING_CONE)
            return direction;
    }
    return std::nullopt;
}

// The gun's timer restarts after a shot that is fired or withheld. A shot refused for want of a
// weapon, by must_hold_fire or because of a wall leaves it as it was, so the gun may try again as
// soon as it is allowed.
void ai_fire_gun_at(object& robot, const vm_vector& gun_point, int gun, const vm_vector& target) {
    const int weapon_type = weapon_of_gun(robot, gun);
    if (weapon_type == -1 || must_hold_fire(robot))
        return;
    if (ai_withholds_shot(robot)) {
        ai_set_next_fire_time(robot, gun);
        return;
    }
    if (gun_is_behind_wall(robot, gun_point))
        return;

    // Aiming comes after the refusals, so no random numbers are drawn for aim on a shot that is
    // not taken.
    ai_launch_shot(robot, gun_point, aim_shot(robot, gun_point, gun, target), weapon_type);
    ai_add_awareness_event(robot, AIE_ROBOT_FIRED);
    ai_set_next_fire_time(robot, gun);
}

void ai_robot_fire(robot_frame& frame) {
    if (frame.sight.visibility != VIS_IN_VIEW && Ai_fired_pos_distance >= BLIND_FIRE_RADIUS) {
        fire_blind(frame);
        return;
    }
    // Readiness from animation is asked only of robots that animate; lining up is asked of all
    // that get here.
    if ((frame.animates && !ai_ready_to_fire(frame.type, frame.local)) || !is_lined_up(frame))
        return;

    // A gun number past the last gun fires nothing, but the steps at the end still run and bring
    // it back into range.
    if (frame.ai.GUN_NUM < frame.type.n_guns) {
        const bool melee = robot_is_melee(frame.robot);
        // False means that the robot did not get to attack, so it neither recoils nor changes
        // guns.
        if (!(melee ? ai_strike(frame) : shoot(frame)))
            return;
        if (!melee)
            take_up_chase(frame);
    }
    ai_start_recoil(frame);
    ai_select_next_gun(frame.robot);
}
