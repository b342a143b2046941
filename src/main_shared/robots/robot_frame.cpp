/*
 * Holds the steps from which a robot's frame is put together, all working on one robot_frame that
 * is handed from step to step. A step returns stop here when may_act has refused the robot; go_on
 * only means that the next step may run, not that anything was done. Order matters: ai_ready_gun
 * sets the eye before the first look, steps that use the sight need a look before them, and
 * ai_choose_goal_state reads what ai_animate left in animates.
 */
#include "robots/robot_frame.h"

#include <algorithm>
#include <utility>

#include "misc/rand.h"
#include "robots/ai_path.h"
#include "robots/animation.h"
#include "robots/awareness.h"
#include "robots/gunnery.h"
#include "robots/movement.h"
#include "robots/path_following.h"
#include "robots/robot_model.h"
#include "weapons/laser.h"
#include "world/geometry.h"
#include "world/player_death.h"

using enum frame_flow;

namespace {

constexpr fix LOWEST_FIRE_TIMER = -8.0_fix;
constexpr fix LONGEST_IDLE_TIME = 256.0_fix;
constexpr fix AWARENESS_DECAY_TIME = 2.0_fix;
constexpr fix CHASE_MEMORY = 8.0_fix;
constexpr fix STIRRING_RANGE = 200.0_fix;
constexpr int HIGH_AGITATION = 70;
constexpr int MOST_RETRIES = 3;

}  // namespace

// Stops counting at about -8 seconds, so that a robot that does not fire for a long time cannot
// wrap its timer round to a positive value.
void ai_run_fire_timer(fix& timer) {
    if (timer > LOWEST_FIRE_TIMER)
        timer -= FrameTime;
}

void ai_count_idle_time(ai_local_state& local) {
    if (local.idle_time < LONGEST_IDLE_TIME)
        local.idle_time += FrameTime;
}

void ai_restart_idle_time(robot_frame& frame) {
    // For objects 4 to 7 the clocks start at 0, -0.5, -1 and -1.5 frames, so they pass a given
    // idle time up to two frames apart.
    frame.local.idle_time = -(object_number(frame.robot) % 4 * FrameTime) / 2;
}

void ai_ready_gun(robot_frame& frame, int gun) {
    // When the test fails, gun_point stays zero and the eye stays at the robot's position. The eye
    // must be set before the first look, since later looks in the frame do not work the sight out
    // again.
    if (frame.dist_to_player < GUN_RANGE && frame.type.n_guns > 0 && !robot_is_melee(frame.robot))
        frame.sight.eye = frame.gun_point = robot_gun_position(frame.robot, gun);
}

void ai_route_to_player_agitated(object& robot) {
    // An agitation of 80 on difficulty 2 searches 10 + 2 + 4 = 16 segments deep.
    aipath_route_to_player(robot, Ai_agitation / 8 + Difficulty_level + 4, true);
}

bool ai_answer_agitation(robot_frame& frame) {
    if (game_is(GM_MULTI) || Ai_agitation <= HIGH_AGITATION ||
        frame.dist_to_player >= STIRRING_RANGE)
        return false;
    // The first draw is below 0x8000, so it passes about once in two seconds at any frame rate.
    // The second gets easier with agitation: at 80 it needs a draw above 8192, which comes three
    // times in four.
    if (rand_next() >= FrameTime / 4 || rand_next() * (Ai_agitation - 40) <= 5.0_fix)
        return false;
    ai_route_to_player_agitated(frame.robot);
    return true;
}

// The total is a fading memory, halved by each move without retries. Retries of 2, 0 and 3 take it
// from 2 to 1 to 4, which is over MOST_RETRIES, so the robot is stuck and the count starts again
// from zero.
bool ai_is_stuck(ai_local_state& local) {
    if (local.retries == 0 || game_is(GM_MULTI)) {
        local.retry_total /= 2;
        return false;
    }
    local.retry_total += std::exchange(local.retries, 0);
    if (local.retry_total <= MOST_RETRIES)
        return false;
    local.retry_total = 0;
    return true;
}

void ai_halt_at_segment_center(object& robot) {
    ai_move_to_segment_center(robot);
    robot.mtype.phys_info.velocity = {};
}

void ai_decay_awareness(robot_frame& frame) {
    ai_local_state& local = frame.local;
    if (local.player_awareness_type == AIE_NONE) {
        frame.ai.GOAL_STATE = AIS_REST;
        return;
    }
    if (local.awareness_timer > 0)
        local.awareness_timer -= FrameTime;
    // Awareness fades one level at a time, with two seconds for the next level down, instead of
    // vanishing when the timer first runs out. Subtracting one relies on AIE_NONE being the lowest
    // level and the others following in order.
    if (local.awareness_timer <= 0)
        ai_set_awareness(local, static_cast<ai_awareness>(local.player_awareness_type - 1),
                         AWARENESS_DECAY_TIME);
}

frame_flow ai_visit_wreck(robot_frame& frame, bool free_to_roam) {
    const ai_info& ai = frame.ai;
    // FrameTime / 8 against a draw below 0x8000 lets a robot through about once in four seconds.
    if (!Player_is_dead || frame.local.player_awareness_type != AIE_NONE ||
        frame.dist_to_player >= STIRRING_RANGE || rand_next() >= FrameTime / 8 ||
        ai.behaviour == AIB_HOLD || ai.behaviour == AIB_FLEE)
        return go_on;
    if (!frame.may_act(PRIORITY_ROAM))
        return stop;
    frame.report_position();

    const bool under_way =
        frame.local.mode == AIM_FOLLOW_PATH && ai.path_index < ai.path_length - 1;
    if (under_way || !free_to_roam)
        return go_on;
    if (frame.dist_to_player < 30.0_fix)
        aipath_wander_route(frame.robot, 5);
    else
        aipath_route_to_player(frame.robot, 20, true);
    return go_on;
}

void ai_animate(robot_frame& frame, bool enabled) {
    ai_info& ai = frame.ai;
    // Once both states are the flinch it has been played out, and the robot goes on to its lock
    // pose.
    if (ai.GOAL_STATE == AIS_FLINCH && ai.CURRENT_STATE == AIS_FLINCH)
        ai.GOAL_STATE = AIS_LOCK;
    if (!enabled || frame.dist_to_player >= ANIMATION_RANGE) {
        // Out of range no joints are moved, so the state jumps straight to the goal and animates
        // stays false.
        ai.CURRENT_STATE = ai.GOAL_STATE;
        return;
    }
    frame.animates = ai_animate_to_goal(frame.robot);
    if (frame.animates)
        ai_animate_joints(frame.robot);
}

void ai_forbid_flinching(ai_info& ai) {
    if (ai.GOAL_STATE == AIS_FLINCH)
        ai.GOAL_STATE = AIS_FIRE;
    if (ai.CURRENT_STATE == AIS_FLINCH)
        ai.CURRENT_STATE = AIS_FIRE;
}

void ai_lock_unless_flinching(ai_info& ai) {
    // A flinch that is wanted but not yet reached is left to finish. Any other goal gives way to
    // locking.
    if (ai.GOAL_STATE != AIS_FLINCH || ai.CURRENT_STATE == AIS_FLINCH)
        ai.GOAL_STATE = AIS_LOCK;
}

frame_flow ai_brain_escape(robot_frame& frame) {
    if (!frame.may_act(PRIORITY_BRAIN_ESCAPE))
        return stop;
    frame.look();
    ai_move_away_from_player(frame.robot, frame.sight.vec_to_player, false);
    frame.report_position();
    return go_on;
}

frame_flow ai_brain_wander(robot_frame& frame) {
    if (!frame.may_act(PRIORITY_SEEK_DOORS))
        return stop;
    aipath_wander_route(frame.robot, 8 + Difficulty_level);
    frame.report_position();
    return go_on;
}

frame_flow ai_brain_wake(robot_frame& frame) {
    return frame.look() != VIS_BLOCKED ? ai_brain_wander(frame) : go_on;
}

frame_flow ai_brain_seek_door(robot_frame& frame, int door_side) {
    if (door_side == -1)
        return frame.local.mode == AIM_FOLLOW_PATH ? go_on : ai_brain_wander(frame);
    frame.local.mode = AIM_OPEN_DOOR;
    frame.ai.DOOR_SIDE = static_cast<int8_t>(door_side);
    return go_on;
}

frame_flow ai_open_door(robot_frame& frame, bool weighted) {
    object& robot = frame.robot;
    if (!frame.may_act(PRIORITY_OPEN_DOOR))
        return stop;
    if (frame.ai.DOOR_SIDE == -1)
        return go_on;
    const vm_vector to_door =
        vm_vec_direction_quick(side_center(robot.segnum, frame.ai.DOOR_SIDE), robot.pos).unit;
    ai_turn_towards_vector(to_door, robot, robot_turn_time(robot));
    ai_move_towards_vector(robot, to_door, weighted);
    frame.report_position();
    return go_on;
}

frame_flow ai_fire_anyway(robot_frame& frame) {
    if (ai_multi_may_still_fire(frame.robot)) {
        frame.look();
        ai_robot_fire(frame);
    }
    return stop;
}

void ai_report_dodge(const object& robot) {
    // The flag is shared by all robots. Clearing it as it is read keeps one robot's dodge from
    // being reported again for the next.
    if (std::exchange(Ai_dodged, false))
        ai_multi_position_due(robot, true);
}

bool ai_is_watchful(const robot_frame& frame) {
    return frame.dist_to_player < (Difficulty_level + 6) * 20.0_fix ||
           frame.local.player_awareness_type > AIE_PLAYER_NOISE;
}

void ai_send_guard_home(robot_frame& frame) {
    if (frame.ai.behaviour != AIB_GUARD)
        return;
    frame.local.goal_seg = frame.ai.hide_segment;
    aipath_route_to_hide_segment(frame.robot, HOME_ROUTE_DEPTH);
}

frame_flow ai_face_player_idly(robot_frame& frame) {
    if (!frame.may_act(PRIORITY_TURN))
        return ai_fire_anyway(frame);
    frame.turn_to_player();
    frame.report_position();
    return go_on;
}

frame_flow ai_evade_idly(robot_frame& frame) {
    const bool melee = robot_is_melee(frame.robot);
    if (melee)
        frame.ai.behaviour = AIB_NORMAL;
    if (!frame.may_act(melee ? PRIORITY_CHARGE : PRIORITY_EVADE))
        return ai_fire_anyway(frame);
    ai_dodge_or_circle(frame, 0, !melee);
    ai_report_dodge(frame.robot);
    return go_on;
}

act_priority ai_path_priority(const robot_frame& frame) {
    const bool homeward =
        frame.ai.behaviour == AIB_GUARD && aipath_ends_in(frame.robot, frame.ai.hide_segment);
    return homeward ? PRIORITY_GO_HOME : PRIORITY_FOLLOW_PATH;
}

// Ranged robots each keep a distance of their own, so that they do not crowd one circle.
fix ai_chase_distance(const robot_frame& frame) {
    const fix distance = frame.type.circle_distance[Difficulty_level] + ConsoleObject->size;
    if (robot_is_melee(frame.robot))
        return distance;
    // Object 21 adds 21 % 16 * 0.5 = 2.5 units, and the spread runs from 0 to 7.5. Clawed robots
    // get none, as they have to come close to strike.
    return distance + object_number(frame.robot) % 16 * 0.5_fix;
}

frame_flow ai_pursue_vanished_player(robot_frame& frame) {
    if (!frame.may_act(PRIORITY_PURSUE))
        return ai_fire_anyway(frame);
    aipath_route_to_player(frame.robot, 8, true);
    frame.report_position();
    return go_on;
}

void ai_stir_from_rest(robot_frame& frame) {
    ai_info& ai = frame.ai;
    const int visibility = frame.sight.visibility;
    // Two draws must succeed, both likelier with a higher visibility. The second weighs the
    // distance: at 100 units and a visibility of 1 the draw must exceed 25600, a little over one
    // chance in five.
    if (ai.CURRENT_STATE == AIS_REST && ai.GOAL_STATE == AIS_REST && visibility != VIS_BLOCKED &&
        rand_next() < visibility * FrameTime &&
        frame.dist_to_player / 256 < rand_next() * visibility)
        ai.CURRENT_STATE = ai.GOAL_STATE = AIS_SEARCH;
}

bool ai_has_lost_player(const robot_frame& frame) {
    return Game_clock - frame.local.last_seen_time > CHASE_MEMORY;
}

bool ai_abandon_chase(robot_frame& frame) {
    if (!game_is(GM_MULTI) || frame.sight.visibility != VIS_BLOCKED ||
        frame.dist_to_player <= 70.0_fix)
        return false;
    frame.local.mode = AIM_IDLE;
    return true;
}

frame_flow ai_drop_bomb(robot_frame& frame, int weapon_type, int net_gun, fix reload_time) {
    if (frame.local.fire_timer > 0 || frame.sight.visibility == VIS_BLOCKED)
        return go_on;
    if (!frame.may_act(PRIORITY_FLEE))
        return stop;

    // The forward vector has unit length, so the bomb starts one unit behind the robot's position
    // and flies off backwards.
    const int objnum = object_number(frame.robot);
    const vm_vector backward = -frame.robot.orient.fvec;
    Laser_create_from_object(backward, frame.robot.pos + backward, objnum, weapon_type, true);
    frame.local.fire_timer = reload_time;
    if (game_is(GM_MULTI)) {
        frame.report_position();
        multi_send_robot_fire(objnum, net_gun, backward);
    }
    return go_on;
}

void ai_choose_goal_state(robot_frame& frame) {
    // The current state takes the goal of the steps before, ahead of ai_follow_awareness setting a
    // new one. An unanimated robot therefore still passes through each goal state in turn.
    if (!frame.animates)
        frame.ai.CURRENT_STATE = frame.ai.GOAL_STATE;
    ai_follow_awareness(frame.robot);
    if (frame.ai.GOAL_STATE == AIS_FIRE)
        std::fill_n(frame.local.gun_goal_state.begin(), frame.type.n_guns, AIS_FIRE);
}

void ai_search_if_facing(robot_frame& frame) {
    // A dot product of 0.5 lets the player be up to 60 degrees off the robot's nose.
    if (vm_vec_dot(frame.robot.orient.fvec, frame.sight.vec_to_player) >= 0.5_fix &&
        frame.ai.GOAL_STATE == AIS_REST)
        frame.ai.GOAL_STATE = AIS_SEARCH;
}

void ai_start_recoil(robot_frame& frame) {
    frame.ai.GOAL_STATE = frame.local.gun_goal_state[frame.ai.GUN_NUM] = AIS_RECOIL;
}

void ai_raise_guns(robot_frame& frame) {
    ai_update_fire_readiness(frame.robot, frame.sight.visibility, frame.sight.vec_to_player);
}

bool ai_is_left_alone(const robot_frame& frame) {
    return frame.dist_to_player > GUARD_LEASH && !game_is(GM_MULTI);
}

void ai_report_manoeuvre(const robot_frame& frame) {
    if (Ai_dodged)
        ai_report_dodge(frame.robot);
    else
        frame.report_position();
}

bool ai_strike(robot_frame& frame) {
    // Permission is asked last, so a robot out of reach, or one whose player has already exploded,
    // never asks to claw.
    if (Player_exploded || !ai_within_claw_reach(frame.robot, frame.dist_to_player) ||
        !frame.may_act(PRIORITY_CLAW))
        return false;
    ai_melee_attack(frame.robot, *ConsoleObject, frame.robot.pos);
    return true;
}
