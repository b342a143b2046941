/*
 * Flies a robot along its stored path, one frame per call of aipath_follow. It first makes sure
 * that there is a usable path, then moves robots that are out of sight in jumps, and otherwise
 * passes the points reached and steers for the goal. When the index runs off the path, the robot's
 * behaviour and mode decide between a new route, turning round and giving up. The helpers that
 * return a bool tell aipath_follow whether the frame is already settled.
 */
#include "robots/path_following.h"

#include "flow/clock.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/guide.h"
#include "robots/robot_kinds.h"

namespace {

// Goes by behaviour, not by kind of robot, so a thief that was set up with AIB_SNIPER counts too.
bool is_sniper(const object& robot) {
    return robot.ctype.ai_info.behaviour == AIB_SNIPER;
}

bool is_fleeing(const object& robot) {
    return ai_local(robot).mode == AIM_FLEE;
}

// False when the robot has given up on having one.
bool replace_short_path(object& robot) {
    constexpr int LENGTH = 7;
    ai_mode& mode = ai_local(robot).mode;
    if (is_sniper(robot)) {
        aipath_wander_route(robot, LENGTH, aipath_segment_to_avoid(robot));
        mode = robot_is_thief(robot) ? AIM_THIEF_ATTACK : AIM_SNIPER_FIRE;
    } else if (is_fleeing(robot)) {
        // The guide matches none of these branches: it keeps its short path and the function still
        // returns true.
        aipath_flee(robot, LENGTH, aipath_segment_to_avoid(robot));
    } else if (!is_guide_bot(robot)) {
        mode = AIM_IDLE;
        robot.ctype.ai_info.path_length = 0;
        return false;
    }
    return true;
}

// False when there is nothing to follow in this frame.
bool secure_path(object& robot) {
    constexpr int LENGTH = 5;
    const ai_info& ai = robot.ctype.ai_info;
    if (aipath_points(robot).empty()) {
        if (is_fleeing(robot))
            aipath_flee(robot, LENGTH);
        else
            aipath_wander_route(robot, LENGTH);
    }
    // A path that reaches past the used part of the pool cannot be read. `ai` is a reference, so
    // the length test below sees whatever the reset leaves.
    if (ai.path_start + ai.path_length > Path_pool_next) {
        aipath_compact_pool();
        aipath_reset_all_paths();
    }
    if (ai.path_length < 2 && !replace_short_path(robot))
        return false;
    // Tested again because a replacement route can come back empty, and the caller goes on to read
    // a goal from the path.
    return !aipath_points(robot).empty();
}

// Steps the index first, then puts the robot at `point`, the goal it was heading for. At either
// end the direction turns round: with 6 points, index 5 becomes 4 with direction -1, and index 0
// becomes 1 with direction 1.
void aipath_jump_along(object& robot, const vm_vector& point) {
    ai_info& ai = robot.ctype.ai_info;
    if (ai.path_length < 2)
        return;

    const bool at_start = ai.path_index <= 0;
    if (!at_start && ai.path_index < ai.path_length - 1) {
        ai.path_index += ai.PATH_DIR;
    } else if (ai.behaviour == AIB_GUARD) {
        aipath_route_to_hide_segment(robot, HOME_ROUTE_DEPTH);
        if (!at_start && ai.path_length == 0)
            ai_local(robot).mode = AIM_IDLE;
        // The guard has a new route now and `point` belonged to the old one, so it is not placed
        // there.
        return;
    } else {
        ai.PATH_DIR = at_start ? 1 : -1;
        ai.path_index = static_cast<int16_t>(at_start ? 1 : ai.path_length - 2);
    }
    aipath_place_at(robot, point);
}

// False for the guide and the thief between two points: they fly wherever they are.
bool travel_unseen(object& robot, const vm_vector& goal) {
    const fix distance = vm_vec_dist_quick(goal, robot.pos);
    const bool arrived = distance < POINT_REACHED_DISTANCE;
    if (!arrived && (is_guide_bot(robot) || robot_is_thief(robot)))
        return false;
    // Returning true ends the frame even when no jump is due, so an unseen robot stays where it is
    // until then.
    if (arrived || aipath_jump_is_due(robot, distance))
        aipath_jump_along(robot, goal);
    return true;
}

// Unseen, the guide halts where it is; seen, it gets a long route away. Either way its mode ends
// as AIM_STOPPED.
void keep_out_of_sight(object& guide, int visibility) {
    if (visibility == VIS_BLOCKED) {
        guide.mtype.phys_info.velocity = guide.mtype.phys_info.rot_velocity = {};
    } else {
        aipath_wander_far(guide);
        aipath_trim_start(guide);
    }
    ai_local(guide).mode = AIM_STOPPED;
}

// False when it has nowhere left to run, and is an ordinary robot from now on.
bool flee_further(object& robot) {
    constexpr int MOST_TRIES = 2;
    for (int tries = 0; tries < MOST_TRIES; tries++) {
        aipath_flee_from_player(robot);
        if (robot.ctype.ai_info.path_length > 0)
            return true;
    }
    robot.ctype.ai_info.behaviour = AIB_NORMAL;
    ai_local(robot).mode = AIM_IDLE;
    return false;
}

// The index has run off the path. False when the robot does not fly on in this frame.
bool reach_end_of_path(object& robot, int visibility) {
    constexpr int LENGTH = 10;
    const ai_info& ai = robot.ctype.ai_info;
    ai_mode& mode = ai_local(robot).mode;
    if (is_guide_bot(robot) && Buddy_special_goal == GOAL_SCRAM) {
        keep_out_of_sight(robot, visibility);
        return false;
    }
    if (ai.behaviour == AIB_PATROL) {
        aipath_wander_route(robot, LENGTH, ConsoleObject->segnum);
    } else if (ai.behaviour == AIB_GUARD) {
        // The new way home is first flown in the next frame.
        aipath_guard_go_home(robot);
        return false;
    } else if (mode == AIM_FOLLOW_PATH) {
        // The new route counts only if it ends in the robot's hide_segment; otherwise the robot
        // goes idle.
        aipath_route_to_player(robot, LENGTH, true);
        if (!aipath_ends_in(robot, ai.hide_segment)) {
            mode = AIM_IDLE;
            return false;
        }
    } else if (mode == AIM_FLEE) {
        return flee_further(robot);
    } else {
        aipath_go_round_or_back(robot);
    }
    return true;
}

void aipath_steer(object& robot, const vm_vector& goal, int visibility,
                  const std::optional<vm_vector>& vec_to_player) {
    path_course course = aipath_course(robot, goal);
    // Lifts a slow sniper halfway to full throttle, so that it does not crawl round bends: 0.2
    // becomes 0.6.
    if (is_sniper(robot) && course.throttle < 0.5_fix)
        course.throttle = (course.throttle + F1_0) / 2;
    const bool hurry = is_fleeing(robot) || is_sniper(robot);
    aipath_drive(robot, course, hurry);

    const bool nimble = hurry || is_guide_bot(robot);
    vm_vector facing = course.to_goal;
    // A robot backing off keeps its face to a visible player; without one it looks back the way it
    // came.
    if (nimble && ai_local(robot).mode == AIM_SNIPER_BACKOFF)
        facing = visibility != VIS_BLOCKED && vec_to_player ? *vec_to_player : -course.to_goal;
    aipath_turn(robot, facing, nimble);
}

}  // namespace

void aipath_wander_far(object& robot) {
    // The 1 keeps the length from being zero: a roll of 0 asks for 16, a roll of 999 for 16000.
    aipath_wander_route(robot, (rand_next() + 1) * 16);
}

void aipath_follow(object& robot, int visibility, int prev_visibility,
                   const std::optional<vm_vector>& vec_to_player) {
    if (!secure_path(robot))
        return;
    vm_vector goal = aipath_goal(robot).pos;

    const bool unseen = visibility == VIS_BLOCKED && prev_visibility == VIS_BLOCKED;
    // Being hidden in both this frame and the last is required, so a robot that has just slipped
    // from view is not seen to jump.
    if (unseen && aipath_is_far_from_player(robot) && travel_unseen(robot, goal))
        return;
    if (is_fleeing(robot)) {
        if (aipath_coast_if_safe(robot, visibility))
            return;
        // The object number spreads this work over eight frames: object 5 looks when the low three
        // bits of the counter are 101.
        if (((object_number(robot) ^ Frame_counter) & 7) == 0)
            aipath_watch_for_player(robot, visibility);
    }

    aipath_mend_index(robot);
    // reach_end_of_path does not touch `goal`, so after a new route the robot still steers for the
    // old goal in this frame.
    if (aipath_pass_reached_points(robot, goal) && !reach_end_of_path(robot, visibility))
        return;
    aipath_steer(robot, goal, visibility, vec_to_player);
}
