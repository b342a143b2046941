// Routes through the mine, kept in one pool for all robots.
#pragma once

#include <array>

#include "world/object.h"

struct path_point {
    int segnum;
    vm_vector pos;
};

constexpr int MAX_PATH_POINTS = 2500;

inline std::array<path_point, MAX_PATH_POINTS> Path_point_pool;
inline int Path_pool_next;

void aipath_reset_all_paths();
void aipath_route_to_player(object& robot, int max_depth, bool safety);
