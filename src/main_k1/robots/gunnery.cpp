// How the first game's robots fight.
#include "robots/gunnery.h"

#include "robots/awareness.h"
#include "robots/boss.h"
#include "robots/movement.h"
#include "robots/robot_frame.h"

namespace {

// Its own shot alerts the robots around it, but never agitates the mine.
void announce_shot(const object& robot) {
    // When the table is full the shot goes unannounced, and the events already there are kept.
    if (Ai_event_count < MAX_AWARENESS_EVENTS)
        Ai_events[Ai_event_count++] = {robot.segnum, AIE_ROBOT_FIRED, robot.pos};
}

void ai_fire_gun_at(object& robot, const vm_vector& gun_point) {
    const int weapon_type = robot_info_of(robot).weapon_type;
    if (weapon_type < 0 || !ai_may_shoot(robot))
        return;
    // A withheld shot still counts in the burst below, so the robot keeps its rhythm of fire
    // although nothing is launched.
    if (!ai_withholds_shot(robot)) {
        const vm_vector aim = Ai_player_pos + ai_random_aim_error();
        ai_launch_shot(robot, gun_point, vm_vec_direction_quick(aim, gun_point).unit, weapon_type);
        announce_shot(robot);
        if (robot_is_boss(robot))
            Boss_last_teleport_time -= Boss_teleport_interval / 2;
    }
    ai_time_burst(robot, true);
}

// False when it may not.
bool shoot(robot_frame& frame) {
    // Nothing is fired without a gun point, yet the answer is true, so that the turn passes to the
    // next gun instead of sticking at this one.
    if (!frame.has_gun_point())
        return true;
    if (!frame.may_act(PRIORITY_FIRE))
        return false;
    ai_fire_gun_at(frame.robot, frame.gun_point);
    return true;
}

// This and the next are true when it is the next gun's turn.
bool attack_in_view(robot_frame& frame) {
    // The robot must face the player closely enough for the dot product to reach FIRING_CONE. One
    // that animates must also have waited out its fire timer.
    if ((frame.animates && frame.local.fire_timer > 0) ||
        vm_vec_dot(frame.robot.orient.fvec, frame.sight.vec_to_player) < FIRING_CONE)
        return false;
    // A robot without guns has GUN_NUM 0 and n_guns 0: it skips the attack but still goes through
    // the recoil.
    if (frame.ai.GUN_NUM < frame.type.n_guns) {
        if (!(robot_is_melee(frame.robot) ? ai_strike(frame) : shoot(frame)))
            return false;
        // Attacking turns an idle or path-following robot into a chaser, unless its behaviour ties
        // it to a place, a flight or a path.
        const ai_behaviour behaviour = frame.ai.behaviour;
        ai_mode& mode = frame.local.mode;
        if (behaviour != AIB_HOLD && behaviour != AIB_FLEE && behaviour != AIB_WALK_PATH &&
            (mode == AIM_FOLLOW_PATH || mode == AIM_IDLE))
            mode = AIM_CHASE;
    }
    ai_start_recoil(frame);
    return true;
}

// A homing shot may find the player round a corner.
bool attack_blind(robot_frame& frame) {
    if (frame.type.weapon_type < 0 || !Weapon_info[frame.type.weapon_type].homing_flag)
        return false;
    const bool gun_is_raised =
        !frame.animates || frame.local.gun_state[frame.ai.GUN_NUM] == AIS_FIRE;
    // True without a shot: a gun that is not ready, or a hit position too close to the robot,
    // gives up its turn to the next gun.
    if (!gun_is_raised || !frame.has_gun_point() || frame.local.fire_timer > 0 ||
        vm_vec_dist_quick(Ai_hit_pos, frame.robot.pos) <= BLIND_SHOT_CLEARANCE)
        return true;
    if (!shoot(frame))
        return false;
    ai_start_recoil(frame);
    return true;
}

}  // namespace

bool ai_has_target(int visibility) {
    return visibility != VIS_BLOCKED;
}

fix ai_time_to_fire(const ai_local_state& local) {
    return local.fire_timer;
}

// The gun number is ignored, as one timer serves all the guns of a robot.
void ai_set_next_fire_time(object& robot, int) {
    ai_time_burst(robot, true);
}

// Claws do nothing but damage, and nothing shakes a turning robot.
void ai_claw_side_effect(const object&) {}

vm_vector ai_turn_wobble(const object&) {
    return {};
}

// Goes round the guns: with three of them, 0, 1, 2 and 0 again. With none, the number stays 0.
void ai_select_next_gun(object& robot) {
    if (int8_t& gun = robot.ctype.ai_info.GUN_NUM; ++gun >= robot_info_of(robot).n_guns)
        gun = 0;
}

void ai_robot_fire(robot_frame& frame) {
    if (frame.sight.visibility == VIS_IN_VIEW ? attack_in_view(frame) : attack_blind(frame))
        ai_select_next_gun(frame.robot);
}

// Dodging a weapon comes before everything else. Otherwise the distance decides for a robot that
// shoots: with a circle_distance of 20 it backs off below 20, circles from 20 up to 40 and closes
// in from 40 on. Melee robots approach by their own rule, even when evade_only is set.
void ai_dodge_or_circle(robot_frame& frame, fix circle_distance, bool evade_only) {
    object& robot = frame.robot;
    const vm_vector& toward = frame.sight.vec_to_player;
    if (const object* weapon = ai_danger_weapon(robot)) {
        ai_dodge_weapon(robot, *weapon, toward, false);
        return;
    }
    if (evade_only && !robot_is_melee(robot))
        return;

    frame.ai.danger_weapon = -1;
    if (robot_is_melee(robot))
        ai_melee_approach(robot, frame.dist_to_player, toward);
    else if (frame.dist_to_player < circle_distance)
        ai_move_away_from_player(robot, toward, false);
    else if (frame.dist_to_player < 2 * circle_distance)
        move_around_player(robot, toward, PLAIN_CIRCLING);
    else
        ai_move_towards_vector_strong(robot, toward);
}
