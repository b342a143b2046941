/*
 * Moves a robot along its path for one frame and holds this game's rules for doors on a route.
 * aipath_follow first makes sure of a usable path, then either lets a robot far from the player
 * jump from point to point, or flies it with a course, a push and a turn. The path is a stretch of
 * a shared pool, found through path_start, path_length and path_index in the robot's ai_info. The
 * mode in its local state decides what happens when the path fails or ends.
 */
#include "robots/path_following.h"

#include "robots/ai.h"
#include "robots/robot_kinds.h"
#include "robots/route_search.h"
#include "world/wall.h"

namespace {

bool is_fleeing(const object& robot) {
    return ai_local(robot).mode == AIM_FLEE;
}

// Accepts null, for a side without a wall, and answers false.
bool is_free_door(const wall* w) {
    return w && w->type == WALL_DOOR && w->keys == KEY_NOT_NEEDED && !(w->flags & WALL_DOOR_LOCKED);
}

void build_first_path(object& robot) {
    constexpr int AIMLESS_LENGTH = 3;
    if (is_fleeing(robot))
        aipath_flee(robot, SHORT_WANDER);
    else if (!segment_exists(ai_local(robot).goal_seg))
        aipath_wander_route(robot, AIMLESS_LENGTH);
    else
        aipath_plain_route(robot, ai_local(robot).goal_seg);
}

// False when there is nothing to follow in this frame.
bool secure_path(object& robot) {
    constexpr int FLIGHT_LENGTH = 7;
    const ai_info& ai = robot.ctype.ai_info;
    if (aipath_points(robot).empty())
        build_first_path(robot);
    // A stretch that reaches beyond the used part of the pool cannot be valid: start 100 and
    // length 8 end at 108, too far if the pool is filled to 105. All paths are then reset, not
    // just this one.
    if (ai.path_length > 0 && ai.path_start + ai.path_length > Path_pool_next)
        aipath_reset_all_paths();
    // It takes two points to have a direction to fly in. A cover seeker whose path is of the kind
    // PATH_TO_GOAL stays put even with a good path.
    if (ai.path_length >= 2)
        return ai.behaviour != AIB_SEEK_COVER || ai.PATH_KIND != PATH_TO_GOAL;

    // A fleeing robot gets a new, longer route for a later frame; the others give up and go idle.
    if (is_fleeing(robot))
        aipath_flee(robot, FLIGHT_LENGTH, aipath_segment_to_avoid(robot));
    else
        ai_local(robot).mode = AIM_IDLE;
    return false;
}

void aipath_jump_along(object& robot, const vm_vector& point) {
    ai_info& ai = robot.ctype.ai_info;
    ai.path_index += ai.PATH_DIR;
    // Index 0 already counts as an end, so a step from 1 to 0 turns the robot round. At the other
    // end of a path of 5 points, 4 steps to 5, is set back to 4, and the next jump goes to 3.
    if (ai.path_index <= 0 || ai.path_index >= ai.path_length) {
        // A guard does not turn round: it gets a route home and is not placed at the point.
        if (ai.behaviour == AIB_GUARD) {
            aipath_route_to_hide_segment(robot, HOME_ROUTE_DEPTH);
            return;
        }
        ai.path_index = static_cast<int16_t>(ai.path_index <= 0 ? 0 : ai.path_length - 1);
        ai.PATH_DIR = static_cast<int8_t>(-ai.PATH_DIR);
    }
    aipath_place_at(robot, point);
}

void travel_unseen(object& robot, const vm_vector& goal) {
    const fix distance = vm_vec_dist_quick(goal, robot.pos);
    if (distance < POINT_REACHED_DISTANCE || aipath_jump_is_due(robot, distance))
        aipath_jump_along(robot, goal);
    if (ai_mode& mode = ai_local(robot).mode; mode == AIM_SEEK_COVER)
        mode = AIM_IDLE;
}

// The index has run off the path. False when the robot does not fly on in this frame.
bool reach_end_of_path(object& robot) {
    // The mode is tested before the behaviour, so a guard that is seeking cover goes idle here and
    // is not sent home. Where a new route is asked for, the answer is true and the robot flies on
    // in the same frame.
    constexpr int PURSUIT_DEPTH = 10;
    const ai_behaviour behaviour = robot.ctype.ai_info.behaviour;
    ai_mode& mode = ai_local(robot).mode;
    if (mode == AIM_SEEK_COVER) {
        mode = AIM_IDLE;
        return false;
    }
    if (behaviour == AIB_GUARD) {
        aipath_guard_go_home(robot);
        return false;
    }
    if (mode == AIM_FOLLOW_PATH && behaviour != AIB_WALK_PATH)
        aipath_route_to_player(robot, PURSUIT_DEPTH, true);
    else if (mode == AIM_FLEE)
        aipath_flee_from_player(robot);
    else
        aipath_go_round_or_back(robot);
    return true;
}

}  // namespace

// For the player's ship each door counts, whatever its key or lock. Among robots only the brain
// and those that flee open doors, and only free ones; a null object opens none.
bool ai_door_is_openable(const object* obj, int segnum, int sidenum) {
    const wall* w = wall_of(segnum, sidenum);
    if (obj == ConsoleObject)
        return w && w->type == WALL_DOOR;
    return obj && obj->type == OBJ_ROBOT &&
           (robot_is_brain(*obj) || obj->ctype.ai_info.behaviour == AIB_FLEE) && is_free_door(w);
}

int ai_door_side(int segnum) {
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        if (const wall* w = wall_of(segnum, sidenum);
            is_free_door(w) && w->state == WALL_DOOR_CLOSED)
            return sidenum;
    }
    return -1;
}

// Routes are flown as they were found.
void aipath_finish_search(const object&, std::span<path_point>) {}

// A route to a hide segment leaves PATH_KIND as it was before.
void aipath_polish_route(object& robot, route_kind kind) {
    if (kind != ROUTE_TO_HIDE_SEGMENT)
        robot.ctype.ai_info.PATH_KIND = kind == ROUTE_TO_PLAYER ? PATH_TO_PLAYER
                                        : kind == ROUTE_WANDER  ? PATH_WANDER
                                                                : PATH_TO_GOAL;
}

void aipath_follow(object& robot, int visibility) {
    if (!secure_path(robot))
        return;
    vm_vector goal = aipath_goal(robot).pos;
    if (aipath_is_far_from_player(robot)) {
        travel_unseen(robot, goal);
        return;
    }
    if (is_fleeing(robot)) {
        if (aipath_coast_if_safe(robot, visibility))
            return;
        aipath_watch_for_player(robot, visibility);
    }

    // The index is mended before the points are passed, since that step relies on it. Only when it
    // runs off the path is reach_end_of_path asked what comes next.
    aipath_mend_index(robot);
    if (aipath_pass_reached_points(robot, goal) && !reach_end_of_path(robot))
        return;
    const path_course course = aipath_course(robot, goal);
    aipath_drive(robot, course, is_fleeing(robot));
    aipath_turn(robot, course.to_goal, is_fleeing(robot));
}
