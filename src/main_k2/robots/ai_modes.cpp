/*
 * Carries out one frame of a robot's behaviour according to frame.local.mode, and frees a robot
 * that cannot move. ai_run_mode picks a handler for the mode; most handlers look for the player,
 * ask may_act for leave to move, and hand back go_on or stop to the caller. The handlers write the
 * next mode straight into frame.local.mode, so a change made here selects another handler on the
 * following call. ai_unstick switches on the same field, but replaces or drops the route instead
 * of following it.
 */
#include "robots/ai_modes.h"

#include "robots/guide.h"
#include "robots/gunnery.h"
#include "robots/movement.h"
#include "robots/path_following.h"
#include "world/random_vector.h"

using enum frame_flow;

namespace {

// In a netgame's fire message, in place of a gun.
constexpr int NET_GUN_SMART_MINE = -2;

void follow_path(robot_frame& frame, int visibility) {
    aipath_follow(frame.robot, visibility, frame.prev_visibility, frame.sight.vec_to_player);
}

// The turn towards the player is also made in the first frame after the player drops out of view,
// because prev_visibility still says VIS_IN_VIEW then. If that turn returns stop, the guns and the
// idle step are skipped.
frame_flow stand_idle(robot_frame& frame) {
    if (!ai_is_watchful(frame))
        return go_on;
    const bool in_view = frame.look() == VIS_IN_VIEW;
    if ((in_view || frame.prev_visibility == VIS_IN_VIEW) && ai_face_player_idly(frame) == stop)
        return stop;
    ai_raise_guns(frame);
    return ai_idle_after_look(frame, in_view);
}

bool leaves_path_for_player(const robot_frame& frame) {
    const ai_behaviour behaviour = frame.ai.behaviour;
    return behaviour != AIB_SNIPER && behaviour != AIB_PATROL && behaviour != AIB_FLEE &&
           !robot_is_brain(frame.robot) && !is_guide_bot(frame.robot) &&
           !robot_is_thief(frame.robot);
}

// Distance and time must both be exceeded, and both grow with difficulty. With pursuit 4 at
// difficulty 2 the player must be more than (4 + 4) * 20 = 160 units away and unseen for over (4 +
// 2) * 0.5 = 3 seconds.
bool tires_of_pursuit(const robot_frame& frame) {
    const int pursuit = frame.type.pursuit;
    return frame.sight.visibility == VIS_BLOCKED && frame.ai.behaviour == AIB_NORMAL &&
           frame.local.mode == AIM_FOLLOW_PATH &&
           frame.dist_to_player > (pursuit + 2 * Difficulty_level) * 20.0_fix &&
           Game_clock - frame.local.last_seen_time > (pursuit + Difficulty_level) * 0.5_fix;
}

frame_flow walk_path(robot_frame& frame) {
    const int visibility = frame.look();
    if (!frame.may_act(ai_path_priority(frame)))
        return ai_fire_anyway(frame);

    follow_path(frame, visibility);
    ai_lock_unless_flinching(frame.ai);
    if (frame.ai.behaviour != AIB_FLEE)
        ai_raise_guns(frame);

    // A melee robot that sees the player takes this branch too but keeps its mode, so it stays on
    // its path.
    if (visibility == VIS_IN_VIEW && leaves_path_for_player(frame)) {
        if (!robot_is_melee(frame.robot))
            frame.local.mode = AIM_CHASE;
    } else if (tires_of_pursuit(frame)) {
        frame.local.mode = AIM_IDLE;
        aipath_forget(frame.robot);
    }
    frame.report_position();
    return go_on;
}

// A player who was in view a frame ago and is not now is pursued first; guards are sent home only
// when no such loss has just happened. After that the robot fights, unless it has lost the player,
// in which case it may give up the chase.
frame_flow chase(robot_frame& frame) {
    const int visibility = frame.look();
    if (frame.prev_visibility == VIS_IN_VIEW && visibility != VIS_IN_VIEW) {
        if (ai_pursue_vanished_player(frame) == stop)
            return stop;
    } else if (visibility == VIS_BLOCKED && ai_is_left_alone(frame)) {
        ai_send_guard_home(frame);
        return go_on;
    }

    ai_stir_from_rest(frame);
    if (!ai_has_lost_player(frame))
        return ai_fight(frame);
    if (ai_abandon_chase(frame))
        return stop;
    return frame.may_act(PRIORITY_LOST_PLAYER) ? go_on : ai_fire_anyway(frame);
}

frame_flow flee(robot_frame& frame) {
    // The path is followed only if ai_run_from_player calls back, and the callback reads the
    // visibility at that moment rather than now.
    ai_run_from_player(frame, [&] { follow_path(frame, frame.sight.visibility); });
    // Five seconds between bombs at difficulty 0, three at difficulty 4.
    const fix reload_time = (10 - Difficulty_level) * 0.5_fix;
    if (frame.ai.MISC_FLAGS & AI_LAYS_SMART_MINES)
        return ai_drop_bomb(frame, WEAPON_ROBOT_SMART_MINE, NET_GUN_SMART_MINE, reload_time);
    return ai_drop_bomb(frame, WEAPON_PROXIMITY, NET_GUN_PROXIMITY_BOMB, reload_time);
}

// Behind a player who looks away; beside one who looks at the robot, on the side it is on.
vm_vector flanking_point(const robot_frame& frame) {
    const object& ship = *ConsoleObject;
    const vm_vector& vec_to_player = frame.sight.vec_to_player;
    // vec_to_player runs from robot to ship, so a positive product with fvec means the ship faces
    // away, and the point lies behind it. Otherwise a positive product with rvec puts the robot on
    // the ship's left, hence -rvec.
    vm_vector side = -ship.orient.fvec;
    if (vm_vec_dot(ship.orient.fvec, vec_to_player) <= 0)
        side =
            vm_vec_dot(ship.orient.rvec, vec_to_player) > 0 ? -ship.orient.rvec : ship.orient.rvec;

    // Sways from 0 to 3.9375 over 64 frames and then starts again, with the object number shifting
    // the phase so that neighbours differ. Object 5 in frame 10 gets (10 + 20) * 0.0625 = 1.875.
    const fix sway = (Frame_counter + 4 * object_number(frame.robot)) % 64 * 0.0625_fix;
    const vm_vector point =
        vm_vec_scale_add(ship.pos, side, 2 * (sway + frame.robot.size + ship.size));
    return vm_vec_scale_add(point, vec_random_unit(), 8.0_fix);
}

frame_flow get_behind(robot_frame& frame) {
    if (!frame.may_act(PRIORITY_FLANK))
        return ai_fire_anyway(frame);
    if (frame.look() == VIS_IN_VIEW) {
        const vm_vector course = vm_vec_direction(flanking_point(frame), frame.robot.pos).unit;
        ai_move_towards_vector(frame.robot, course, false);
        frame.turn_to_player();
        ai_robot_fire(frame);
    }
    ai_lock_unless_flinching(frame.ai);
    frame.report_position();
    return go_on;
}

void snipe(robot_frame& frame) {
    if (!frame.may_act(PRIORITY_SNIPE))
        return;
    frame.look();
    ai_robot_fire(frame);
    if (robot_is_thief(frame.robot)) {
        ai_dodge_or_circle(frame, 0, false);
        ai_report_dodge(frame.robot);
    }
}

void unstick_idle(robot_frame& frame) {
    const ai_behaviour behaviour = frame.ai.behaviour;
    if (robot_is_melee(frame.robot))
        ai_move_to_segment_center(frame.robot);
    else if (behaviour != AIB_HOLD && behaviour != AIB_GUARD && behaviour != AIB_PATROL)
        aipath_step_back(frame.robot);
}

}  // namespace

frame_flow ai_run_mode(robot_frame& frame) {
    switch (frame.local.mode) {
    case AIM_IDLE:
        return stand_idle(frame);
    case AIM_FOLLOW_PATH:
        return walk_path(frame);
    case AIM_CHASE:
        return chase(frame);
    case AIM_FLEE:
        return flee(frame);
    case AIM_GET_BEHIND:
        return get_behind(frame);
    case AIM_OPEN_DOOR:
        return ai_open_door(frame, false);
    case AIM_GUIDE_TO_PLAYER:
    case AIM_GUIDE_TO_GOAL:
        // Passes VIS_IN_VIEW whatever the guide really sees.
        follow_path(frame, VIS_IN_VIEW);
        frame.report_position();
        return go_on;
    case AIM_SNIPER_ATTACK:
    case AIM_SNIPER_FIRE:
    case AIM_SNIPER_BACKOFF:
        snipe(frame);
        return go_on;
    case AIM_STOPPED:
    case AIM_SNIPER_RETREAT:
    case AIM_SNIPER_WAIT:
    case AIM_THIEF_ATTACK:
    case AIM_THIEF_RETREAT:
    case AIM_THIEF_WAIT:
        return go_on;
    }
    // Each named mode returns above, so this is reached only by a number without a name, such as
    // 6; the robot then chases from the next call on.
    frame.local.mode = AIM_CHASE;
    return go_on;
}

void ai_unstick(robot_frame& frame) {
    object& robot = frame.robot;
    switch (frame.local.mode) {
    case AIM_IDLE:
        unstick_idle(frame);
        break;
    case AIM_FOLLOW_PATH:
        aipath_step_back(robot);
        break;
    case AIM_CHASE:
        ai_route_to_player_agitated(robot);
        break;
    case AIM_FLEE:
        // The halt comes before the new path is laid, so the robot starts its flight from rest.
        ai_halt_at_segment_center(robot);
        aipath_flee(robot, SHORT_WANDER);
        break;
    case AIM_GET_BEHIND:
        ai_halt_at_segment_center(robot);
        break;
    case AIM_OPEN_DOOR:
        aipath_wander_route(robot, SHORT_WANDER);
        break;
    case AIM_GUIDE_TO_PLAYER:
        ai_move_to_segment_center(robot);
        aipath_route_to_player(robot, 100, true);
        break;
    case AIM_GUIDE_TO_GOAL:
        buddy_forget_goal();
        break;
    default:
        break;
    }
}
