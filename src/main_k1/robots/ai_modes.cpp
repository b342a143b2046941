/*
 * Carries out a robot's current mode for one frame and finds a new way for one that is stuck.
 * ai_run_mode picks the handler by frame.local.mode; go_on lets the guns work afterwards, while
 * stop ends the frame. A handler may set another mode, which is carried out the next time
 * ai_run_mode is called. ai_unstick chooses its remedy by the same mode.
 */
#include "robots/ai_modes.h"

#include "misc/rand.h"
#include "robots/awareness.h"
#include "robots/movement.h"
#include "robots/path_following.h"

using enum frame_flow;

namespace {

constexpr fix BOMB_RELOAD_TIME = 5.0_fix;
constexpr int SEARCH_DEPTH = 10;

frame_flow stand_idle(robot_frame& frame) {
    if (!ai_is_watchful(frame))
        return go_on;
    const bool seen = frame.look() != VIS_BLOCKED;
    // Having seen the player in this look or the previous one is enough to face him. Outside a
    // netgame, a robot that saw him in neither may do so by chance.
    if (seen || frame.prev_visibility != VIS_BLOCKED ||
        (!game_is(GM_MULTI) && rand_next() > 0x4000)) {
        if (ai_face_player_idly(frame) == stop)
            return stop;
        ai_raise_guns(frame);
    }
    return ai_idle_after_look(frame, seen);
}

// False when another machine runs the robot.
bool fly_along_path(robot_frame& frame, act_priority priority) {
    // Asked before moving, since only the machine that runs the robot may move it and report its
    // position.
    if (!frame.may_act(priority))
        return false;
    aipath_follow(frame.robot, frame.look());
    ai_lock_unless_flinching(frame.ai);
    frame.report_position();
    return true;
}

frame_flow walk_path(robot_frame& frame) {
    // Looked up before the flight, so the choice of mode below rests on what the robot saw before
    // it moved.
    const int visibility = frame.look();
    if (!fly_along_path(frame, ai_path_priority(frame)))
        return ai_fire_anyway(frame);
    // These two behaviours stay on their path whatever they see.
    if (frame.ai.behaviour == AIB_WALK_PATH || frame.ai.behaviour == AIB_FLEE)
        return go_on;

    ai_raise_guns(frame);
    // A clear view turns most robots to the chase; brains and melee robots keep to the path.
    if (visibility == VIS_IN_VIEW && !robot_is_brain(frame.robot) && !robot_is_melee(frame.robot)) {
        frame.local.mode = AIM_CHASE;
    } else if (visibility == VIS_BLOCKED && frame.ai.behaviour == AIB_NORMAL &&
               frame.local.mode == AIM_FOLLOW_PATH) {
        // A normal robot that has lost sight of the player goes idle and drops the route, so no
        // stale path is left.
        frame.local.mode = AIM_IDLE;
        aipath_forget(frame.robot);
    }
    return go_on;
}

frame_flow search_for_player(robot_frame& frame) {
    if (ai_abandon_chase(frame))
        return stop;
    if (!frame.may_act(PRIORITY_LOST_PLAYER))
        return ai_fire_anyway(frame);
    aipath_route_to_player(frame.robot, SEARCH_DEPTH, true);
    frame.report_position();
    return go_on;
}

frame_flow chase(robot_frame& frame) {
    // Vanished means in full view at the last look and not now; the player may still be partly in
    // sight. The call also refreshes the sight read below.
    const bool just_vanished = frame.look() != VIS_IN_VIEW && frame.prev_visibility == VIS_IN_VIEW;
    if (just_vanished && ai_pursue_vanished_player(frame) == stop)
        return stop;
    // A robot left alone ends its hunt: a guard goes home and any other wanders a short way.
    if (!just_vanished && frame.sight.visibility == VIS_BLOCKED && ai_is_left_alone(frame)) {
        if (frame.ai.behaviour == AIB_GUARD)
            ai_send_guard_home(frame);
        else
            aipath_wander_route(frame.robot, SHORT_WANDER);
        return go_on;
    }
    ai_stir_from_rest(frame);
    // Comes after the stir from rest, so both searching and fighting start from an active state.
    return ai_has_lost_player(frame) ? search_for_player(frame) : ai_fight(frame);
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
        ai_run_from_player(frame, [&] { aipath_follow(frame.robot, frame.sight.visibility); });
        // The bomb decides whether the frame goes on, after the flight has been flown.
        return ai_drop_bomb(frame, WEAPON_PROXIMITY, NET_GUN_PROXIMITY_BOMB, BOMB_RELOAD_TIME);
    case AIM_SEEK_COVER:
        return fly_along_path(frame, PRIORITY_TURN) ? go_on : ai_fire_anyway(frame);
    case AIM_OPEN_DOOR:
        return ai_open_door(frame, true);
    }
    // Reached only by a mode without a case, such as 1 or 6; it is made a chase for the next run.
    frame.local.mode = AIM_CHASE;
    return go_on;
}

void ai_unstick(robot_frame& frame) {
    object& robot = frame.robot;
    // Copied first, so the choice below rests on the mode the robot was stuck in, even if a helper
    // changes it.
    const ai_mode mode = frame.local.mode;
    const bool keeps_its_place = frame.ai.behaviour == AIB_HOLD || frame.ai.behaviour == AIB_GUARD;
    // The robot stops at the segment's centre before a new route is laid from there.
    if (mode == AIM_FLEE || mode == AIM_SEEK_COVER)
        ai_halt_at_segment_center(robot);

    // An idle robot that holds or guards matches no branch and stays put. For one seeking cover at
    // Difficulty_level 2, the limit is 50 - 8 = 42: an agitation of 48 gives a route to the player
    // of depth 48 / 8 + 4 = 10, while 40 only makes it wander.
    if (mode == AIM_FOLLOW_PATH || (mode == AIM_IDLE && !keeps_its_place))
        aipath_step_back(robot);
    else if (mode == AIM_CHASE)
        ai_route_to_player_agitated(robot);
    else if (mode == AIM_FLEE)
        aipath_flee(robot, SHORT_WANDER);
    else if (mode == AIM_SEEK_COVER && Ai_agitation > 50 - 4 * Difficulty_level)
        aipath_route_to_player(robot, Ai_agitation / 8 + 4, true);
    else if (mode == AIM_SEEK_COVER || mode == AIM_OPEN_DOOR)
        aipath_wander_route(robot, SHORT_WANDER);
}
