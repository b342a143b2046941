/*
 * Steers a robot along its list of path points by two fields of its ai_info: path_index, the point
 * it heads for, and PATH_DIR, which is added to the index as points are passed. Passing points may
 * leave the index one step outside the path; aipath_mend_index, aipath_go_round_or_back or a new
 * route then brings it back. A course is worked out first, from facing and velocity, and
 * aipath_drive turns it into a velocity. Robots far from the player can be set straight onto a
 * point instead.
 */
#include "robots/path_following.h"

#include <algorithm>

#include "flow/clock.h"
#include "misc/bytes.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/awareness.h"
#include "robots/movement.h"
#include "robots/robot_kinds.h"
#include "robots/robots_rules.h"
#include "world/geometry.h"
#include "world/player_death.h"

namespace {

constexpr int FLIGHT_LENGTH = 7;
constexpr fix JUMPING_DISTANCE = 200.0_fix;

// With five points, an index of 7 gives 4 and one of -1 gives 0. An empty path also gives 0, so
// only callers that have a point there may read it.
int clamped_index(const object& robot) {
    const int last = static_cast<int>(aipath_points(robot).size()) - 1;
    return std::max(std::min<int>(robot.ctype.ai_info.path_index, last), 0);
}

int other_end(const object& robot) {
    const ai_info& ai = robot.ctype.ai_info;
    return ai.path_index < 0 ? ai.path_length - 1 : 0;
}

bool other_end_is_hidden(const object& robot) {
    return ai_cast_body_to(robot, aipath_points(robot)[other_end(robot)].pos) == HIT_WALL;
}

}  // namespace

void aipath_step_back(object& robot) {
    ai_info& ai = robot.ctype.ai_info;
    // rand_next() stays below 0x8000, so about three times in four a guard makes the segment it is
    // stuck in its new home. It still steps back below.
    if (ai.behaviour == AIB_GUARD && (MELEE_GUARDS_SETTLE || !robot_is_melee(robot)) &&
        rand_next() > 0x2000) {
        ai.hide_segment = robot.segnum;
        ai_local(robot).mode = AIM_IDLE;
    }
    if (index_in_range(ai.path_index - ai.PATH_DIR, ai.path_length)) {
        ai.path_index -= ai.PATH_DIR;
    } else {
        ai_move_to_segment_center(robot);
        aipath_route_to_hide_segment(robot, HOME_ROUTE_DEPTH);
    }
}

void aipath_flee(object& robot, int length, int avoid_seg) {
    aipath_wander_route(robot, length, avoid_seg);
    ai_local(robot).mode = AIM_FLEE;
}

int aipath_segment_to_avoid(const object& robot) {
    return robot.segnum == ConsoleObject->segnum ? AVOID_NOTHING : ConsoleObject->segnum;
}

void aipath_flee_from_player(object& robot) {
    aipath_flee(robot, FLIGHT_LENGTH, ConsoleObject->segnum);
}

bool aipath_coast_if_safe(object& robot, int visibility) {
    if (visibility != VIS_BLOCKED || ai_local(robot).player_awareness_type != AIE_NONE)
        return false;
    // A frame of 1/16 second keeps 31/32 of the speed. The floor of a half keeps a very long frame
    // from stopping or reversing the robot.
    vm_vec_scale(robot.mtype.phys_info.velocity, std::max(F1_0 - FrameTime / 2, 0.5_fix));
    return true;
}

void aipath_watch_for_player(object& robot, int visibility) {
    const std::span<const path_point> ahead = aipath_points(robot).subspan(clamped_index(robot));
    if (std::ranges::find(ahead, ConsoleObject->segnum, &path_point::segnum) != ahead.end())
        aipath_flee(robot, FLIGHT_LENGTH, aipath_segment_to_avoid(robot));
    if (visibility != VIS_BLOCKED)
        ai_set_awareness(ai_local(robot), AIE_ROBOT_FIRED, F1_0);
}

const path_point& aipath_goal(const object& robot) {
    return aipath_points(robot)[clamped_index(robot)];
}

void aipath_mend_index(object& robot) {
    ai_info& ai = robot.ctype.ai_info;
    // Only the far end earns a new route. An index below zero goes back to 0, even in flight.
    if (ai.path_index >= ai.path_length && ai_local(robot).mode == AIM_FLEE)
        aipath_flee_from_player(robot);
    else
        ai.path_index = static_cast<int16_t>(clamped_index(robot));
}

bool aipath_is_far_from_player(const object& robot) {
    const object& watcher = Player_is_dead ? *Viewer_object : *ConsoleObject;
    return !game_is(GM_MULTI) && vm_vec_dist_quick(robot.pos, watcher.pos) > JUMPING_DISTANCE;
}

bool aipath_jump_is_due(const object& robot, fix dist_to_goal) {
    const fix step = fix_mul(FrameTime, robot_max_speed(robot)) / 2;
    // The first test also catches a distance of zero, which must not reach the division. Further
    // off, the chance falls as the distance grows.
    return dist_to_goal <= step || rand_next() / 2 < fix_div(step, dist_to_goal);
}

void aipath_place_at(object& robot, const vm_vector& point) {
    robot.pos = point;
    // The position must be set first, as the search looks for the segment that holds it. If none
    // does, robot.segnum is still the old one and its centre serves.
    if (const int segnum = object_find_segment(robot); segnum != -1)
        object_move_to_segment(object_number(robot), segnum);
    else
        robot.pos = segment_center(robot.segnum);
}

bool aipath_pass_reached_points(object& robot, vm_vector& goal) {
    constexpr int RESTART_DEPTH = 3;
    ai_info& ai = robot.ctype.ai_info;
    const std::span<const path_point> path = aipath_points(robot);
    const fix speed = vm_vec_mag_quick(robot.mtype.phys_info.velocity);
    // At speed 40 and a frame of 1/16 second this is 2 * 2.5 + 2 = 7 units, so fast robots count a
    // point as reached from further off.
    const fix reach = 2 * fix_mul(speed, FrameTime) + POINT_REACHED_DISTANCE;
    const int first_index = ai.path_index;

    while (!path.empty() && vm_vec_dist_quick(goal, robot.pos) < reach) {
        ai.path_index += ai.PATH_DIR;
        if (!index_in_range(ai.path_index, std::ssize(path)))
            return true;
        goal = path[ai.path_index].pos;
        if (ai.path_index == first_index) {  // a path without a direction leads nowhere
            aipath_route_to_player(robot, RESTART_DEPTH, true);
            break;
        }
    }
    return false;
}

void aipath_guard_go_home(object& robot) {
    aipath_route_to_hide_segment(robot, HOME_ROUTE_DEPTH);
    if (!aipath_ends_in(robot, robot.ctype.ai_info.hide_segment))
        ai_local(robot).mode = AIM_IDLE;
}

path_course aipath_course(const object& robot, const vm_vector& goal) {
    constexpr fix RIGHT_BEHIND = -F1_0 * 15 / 16;
    const vm_vector to_goal = vm_vec_direction_quick(goal, robot.pos).unit;
    const fix dot = vm_vec_dot(to_goal, vm_vec_copy_normalize_quick(robot.orient.fvec));
    // Facing 60 degrees off the goal gives half throttle, side-on gives none, and facing straight
    // away gives a quarter.
    const fix throttle = dot < 0 ? -dot / 4 : dot;
    if (dot < RIGHT_BEHIND)
        return {to_goal, to_goal, throttle};

    // The present heading weighs twice as much as the goal, so the robot rounds its corners.
    const vm_vector heading = vm_vec_copy_normalize_quick(robot.mtype.phys_info.velocity);
    const vm_vector blend = heading + vm_vector{to_goal.x / 2, to_goal.y / 2, to_goal.z / 2};
    return {to_goal, vm_vec_copy_normalize_quick(blend), throttle};
}

void aipath_drive(object& robot, const path_course& course, bool hurry) {
    const fix max_speed = hurry ? robot_max_speed(robot) * 3 / 2 : robot_max_speed(robot);
    robot.mtype.phys_info.velocity =
        vm_vec_copy_scale(course.direction, fix_mul(course.throttle, max_speed));
}

void aipath_turn(object& robot, const vm_vector& direction, bool sharply) {
    const fix time = sharply ? robot_info_of(robot).turn_time.back() / 2 : robot_turn_time(robot);
    ai_turn_towards_vector(direction, robot, time);
}

// Expects an index just off the path. With five points and an index of 5, a hidden start turns the
// robot back to point 4; otherwise it carries on from point 0.
void aipath_go_round_or_back(object& robot) {
    ai_info& ai = robot.ctype.ai_info;
    if (other_end_is_hidden(robot)) {
        ai.PATH_DIR = static_cast<int8_t>(-ai.PATH_DIR);
        ai.path_index += ai.PATH_DIR;
    } else {
        ai.path_index = static_cast<int16_t>(other_end(robot));
    }
}
