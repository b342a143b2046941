// A robot's frame: its clocks, its senses, its mode, and last its guns.
#include "robots/ai_modes.h"
#include "robots/ai_setup.h"
#include "robots/awareness.h"
#include "robots/boss.h"
#include "robots/gunnery.h"
#include "robots/path_following.h"

using enum frame_flow;

namespace {

constexpr int CLOAKED_BETWEEN_SHOTS = 2;  // a robot type's cloak_type
constexpr fix RECLOAK_TIME = 0.5_fix;     // before it may fire again

// Sets up what the later steps read, such as the believed player position and the distance to it.
// It ends the frame for a robot that answers agitation or is still leaving a robot maker.
frame_flow get_bearings(robot_frame& frame) {
    ai_info& ai = frame.ai;
    ai_local_state& local = frame.local;
    if (ai.GOAL_STATE == AIS_FLINCH && local.fire_timer < 0)
        ai.GOAL_STATE = AIS_FIRE;
    // A cloaked player is taken to be where this robot's sighting puts him, so the distance below
    // is to that place and not to his true one.
    Ai_player_pos = ai_player_is_cloaked() ? ai_sighting_of(frame.robot).pos : ConsoleObject->pos;
    frame.dist_to_player = vm_vec_dist_quick(Ai_player_pos, frame.robot.pos);

    ai_repair_behaviour(ai);
    ai_run_fire_timer(local.fire_timer);
    ai_count_idle_time(local);
    if (frame.type.cloak_type == CLOAKED_BETWEEN_SHOTS)
        ai.IS_CLOAKED = local.fire_timer < RECLOAK_TIME;
    if (local.fire_timer <= 0)
        ai_ready_gun(frame, ai.GUN_NUM);

    if (ai.behaviour != AIB_FLEE && ai.behaviour != AIB_HOLD && ai_answer_agitation(frame))
        return stop;
    if (ai_is_stuck(local))
        ai_unstick(frame);
    // Outside a netgame, a robot in a robot maker only follows its path, without senses or guns,
    // until it is out.
    if (game_is(GM_MULTI) || segment_data(frame.robot.segnum).special != SEGMENT_IS_ROBOTMAKER)
        return go_on;
    aipath_follow(frame.robot, VIS_IN_SIGHT);
    return stop;
}

// Behaviours that hold a place, follow a set path or flee keep their own mode however aware the
// robot is; so does a brain.
bool is_roused(const robot_frame& frame) {
    const ai_behaviour behaviour = frame.ai.behaviour;
    return frame.local.player_awareness_type >= AIE_PLAYER_BUMP && behaviour != AIB_HOLD &&
           behaviour != AIB_WALK_PATH && behaviour != AIB_FLEE && !robot_is_brain(frame.robot);
}

void act_as_boss(robot_frame& frame) {
    ai_forbid_flinching(frame.ai);
    if (frame.type.boss_flag == BOSS_TELEPORTS) {
        boss_frame(frame.robot);
        return;
    }
    const int visibility = frame.look();
    // For a cloaked player the boss gets the distance to his true position, but is told that he is
    // out of sight.
    if (ai_player_is_cloaked())
        boss_super_frame(frame.robot, vm_vec_dist_quick(ConsoleObject->pos, frame.robot.pos) / 4,
                         VIS_BLOCKED);
    else
        boss_super_frame(frame.robot, frame.dist_to_player / 4, visibility);
}

// The further off an unaware robot is, the more seldom it thinks.
bool dozes(const robot_frame& frame) {
    const ai_local_state& local = frame.local;
    if (local.player_awareness_type >= AIE_PLAYER_BUMP)
        return false;
    // True while the robot is beyond the distance and has not yet idled longer than the time.
    const auto naps = [&](fix beyond, fix time) {
        return frame.dist_to_player > beyond && local.idle_time <= time;
    };
    const bool homeward = frame.ai.behaviour == AIB_GUARD && local.mode == AIM_FOLLOW_PATH &&
                          frame.robot.segnum != frame.ai.hide_segment;
    // At 160 units a robot sleeps until its idle time passes 1.0, at 120 until it passes 0.5. A
    // guard on its way home naps only beyond 250, so that it does not stall on its path.
    return naps(250.0_fix, 2.0_fix) ||
           (!homeward && (naps(150.0_fix, F1_0) || naps(100.0_fix, 0.5_fix)));
}

frame_flow use_senses(robot_frame& frame) {
    // Awareness fades first, so the tests below judge this frame's level.
    ai_decay_awareness(frame);
    if (ai_visit_wreck(frame, true) == stop)
        return stop;
    if (is_roused(frame))
        frame.local.mode = AIM_CHASE;
    ai_animate(frame, true);
    // Comes before the doze test, so that a distant boss still acts.
    if (frame.type.boss_flag == BOSS_TELEPORTS || frame.type.boss_flag == BOSS_GATES_ROBOTS_IN)
        act_as_boss(frame);

    if (dozes(frame))
        return stop;
    // Restarted only when the robot really thinks, so the time can build up over the frames it
    // dozes through.
    ai_restart_idle_time(frame);
    return go_on;
}

// Concerns only the brain: it escapes when the player shares its segment, wakes when idle, and
// otherwise looks for a door to open.
frame_flow mind_doors(robot_frame& frame) {
    if (!robot_is_brain(frame.robot))
        return go_on;
    if (frame.robot.segnum == ConsoleObject->segnum)
        return ai_brain_escape(frame);
    return frame.local.mode == AIM_IDLE
               ? ai_brain_wake(frame)
               : ai_brain_seek_door(frame, ai_door_side(frame.robot.segnum));
}

// In a netgame a robot that does not see the player keeps still, and costs no packets.
frame_flow track_player(robot_frame& frame, act_priority priority) {
    // Reads the stored sight, so look() has to be called first, as act_on_state does.
    const bool seen = frame.sight.visibility != VIS_BLOCKED;
    if (!seen && game_is(GM_MULTI) && priority != PRIORITY_SEARCH)
        return go_on;
    if (!frame.may_act(priority))
        return stop;
    // In a netgame only a searching robot gets here without seeing the player; it then neither
    // turns nor reports.
    if (seen || !game_is(GM_MULTI))
        ai_turn_or_look_about(frame);
    if (seen)
        frame.report_position();
    return go_on;
}

frame_flow act_on_state(robot_frame& frame) {
    ai_info& ai = frame.ai;
    const ai_state state = ai.CURRENT_STATE;
    // A flinching robot does nothing here, and a recoiling one acts only on every fourth frame.
    if (state == AIS_FLINCH || (state == AIS_RECOIL && !frame.is_fourth_frame()))
        return go_on;

    const bool seen = frame.look() != VIS_BLOCKED;
    switch (state) {
    case AIS_NONE:
        ai_search_if_facing(frame);
        return go_on;
    case AIS_REST:
        // The goal turns to firing only from a settled rest, with the player seen and the gun
        // ready.
        if (ai.GOAL_STATE == AIS_REST && seen && frame.local.fire_timer <= 0)
            ai.GOAL_STATE = AIS_FIRE;
        return go_on;
    case AIS_SEARCH:
    case AIS_LOCK:
        return track_player(frame, state == AIS_LOCK ? PRIORITY_LOCK : PRIORITY_SEARCH);
    case AIS_RECOIL:
        return track_player(frame, PRIORITY_RECOIL);
    case AIS_FIRE: {
        // The result is kept so that the shot is tried even when tracking says stop.
        const frame_flow flow = track_player(frame, PRIORITY_AIM);
        ai_robot_fire(frame);
        return flow;
    }
    default:
        // Any other state is brought back to rest, so the robot cannot stay stuck in it.
        ai.GOAL_STATE = ai.CURRENT_STATE = AIS_REST;
        return go_on;
    }
}

frame_flow work_guns(robot_frame& frame) {
    ai_info& ai = frame.ai;
    // This level is enough for dozes to let the robot think and for is_roused to start a chase.
    if (frame.look() == VIS_IN_VIEW && frame.local.player_awareness_type == AIE_NONE)
        frame.local.player_awareness_type = AIE_PLAYER_BUMP;
    ai_choose_goal_state(frame);
    if (ai.GOAL_STATE == AIS_FIRE && frame.local.fire_timer < 0)
        ai.CURRENT_STATE = AIS_FIRE;
    const bool is_armed = ai.GOAL_STATE != AIS_FLINCH && !robot_is_brain(frame.robot);
    // An unarmed robot skips its state and goes straight to the sight test. When act_on_state
    // stops, or the player is not hidden, the gun stays as it is.
    if ((!is_armed || act_on_state(frame) == go_on) && frame.sight.visibility == VIS_BLOCKED)
        ai_select_next_gun(frame.robot);
    return stop;
}

}  // namespace

void ai_robot_frame(object& robot) {
    // A reference, so the count goes down in the robot itself. A count of 3 skips three whole
    // frames, timers included.
    if (uint8_t& frames = robot.ctype.ai_info.SKIP_FRAMES; frames != 0) {
        --frames;
        return;
    }
    robot_frame frame{robot};
    // The order matters: dozes needs the distance from get_bearings, and a mode set by use_senses
    // is the one that ai_run_mode carries out.
    for (const auto step : {get_bearings, use_senses, mind_doors, ai_run_mode, work_guns}) {
        if (step(frame) == stop)
            return;
    }
}
