// Routes through the mine, kept in one pool for all robots.
#pragma once

#include <array>
#include <span>

#include "world/object.h"

struct path_point {
    int segnum;
    vm_vector pos;
};

constexpr int MAX_PATH_POINTS = 2500;

// In place of a segment number.
constexpr int AVOID_NOTHING = -1;

inline std::array<path_point, MAX_PATH_POINTS> Path_point_pool;
inline int Path_pool_next;
inline int Last_compaction_frame;

// The robot's run of the pool. Building any route may move or empty it.
inline std::span<path_point> aipath_points(const object& robot) {
    const ai_info& ai = robot.ctype.ai_info;
    if (ai.path_start < 0 || ai.path_length <= 0)
        return {};
    return std::span(Path_point_pool).subspan(ai.path_start, ai.path_length);
}

inline bool aipath_ends_in(const object& robot, int segnum) {
    const std::span<const path_point> path = aipath_points(robot);
    return !path.empty() && path.back().segnum == segnum;
}

inline void aipath_forget(object& robot) {
    robot.ctype.ai_info.path_start = -1;
    robot.ctype.ai_info.path_length = robot.ctype.ai_info.path_index = 0;
}

void aipath_compact_pool();
void aipath_reset_all_paths();

// Each gives the robot a new path, an empty one when there is no way, and sets AIM_FOLLOW_PATH.
// A depth counts segments; -1 is the default of 10.
void aipath_route_to_player(object& robot, int max_depth, bool safety_points);
void aipath_route_to_hide_segment(object& robot, int max_depth);
void aipath_wander_route(object& robot, int length, int avoid_seg = AVOID_NOTHING);

// Leaves the mode alone.
void aipath_route_to_segment(object& robot, int segnum, int max_depth, bool safety_points);
// The shortest, without safety points. It leaves the awareness alone too.
void aipath_plain_route(object& robot, int segnum);

enum route_kind { ROUTE_TO_PLAYER, ROUTE_TO_SEGMENT, ROUTE_TO_HIDE_SEGMENT, ROUTE_WANDER };

// Each game's own: the last touch to the path that a robot has just been given.
void aipath_polish_route(object& robot, route_kind kind);
