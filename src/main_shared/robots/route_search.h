// The breadth-first search for a way from segment to segment.
#pragma once

#include <optional>
#include <span>

#include "robots/ai_path.h"
#include "world/object.h"

// As the end segment: a route of max_depth segments, wherever that leads.
constexpr int ROUTE_ANYWHERE = -2;

struct route_request {
    int start_seg;
    int end_seg;
    int max_depth = -1;  // -1 is 30
    bool random_sides = false;
    bool safety_points = false;  // keep it from cutting corners
    int avoid_seg = AVOID_NOTHING;
};

// The number of points written, from the start on and no more than fit. An end that is too far or
// out of reach gives a route to the last segment that the search came to. Nothing when there is no
// first step, or no room for the safety points; the latter resets the pool.
std::optional<int> aipath_find_route(const object& obj, route_request request,
                                     std::span<path_point> points);

// Each game's own.
// The object can get past the wall on that side.
bool ai_door_is_openable(const object* obj, int segnum, int sidenum);
void aipath_finish_search(const object& obj, std::span<path_point> route);
