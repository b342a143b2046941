// What makes a route look flown rather than plotted.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "flow/clock.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/guide.h"
#include "robots/movement.h"
#include "robots/path_following.h"
#include "robots/route_search.h"
#include "world/geometry.h"
#include "world/segment.h"

namespace {

constexpr size_t SHORTEST_TRIMMED_PATH = 5;
constexpr size_t MOST_POINTS_TRIMMED = 2;

int Guide_trim_frame = -1;

// Along the x or the z axis, whichever the route runs less along.
vm_vector offset_from_straight(const vm_vector& heading, bool random) {
    const bool along_z = std::abs(heading.z) > 0.5_fix;
    if (!random)
        return along_z ? vm_vector{F1_0, 0, 0} : vm_vector{0, 0, F1_0};
    const fix a = (rand_next() - 0x4000) / 2;
    const fix b = (rand_next() - 0x4000) / 2;
    const fix aside = std::abs(a) + std::abs(b) + 1;
    return vm_vec_copy_normalize_quick(along_z ? vm_vector{aside, a, b} : vm_vector{a, b, aside});
}

// At a bend, to the outside of it.
vm_vector offset_direction(const vm_vector& before, const vm_vector& point, const vm_vector& after,
                           bool random) {
    const vm_vector in = vm_vec_direction_quick(point, before).unit;
    const vm_vector out = vm_vec_direction_quick(after, point).unit;
    if (std::abs(vm_vec_dot(in, out)) >= 0.75_fix)
        return offset_from_straight(in, random);
    return vm_vec_copy_normalize_quick(vm_vec_cross(after - before, vm_vec_cross(in, out)));
}

fix offset_distance(int segnum) {
    const auto& verts = Segments[segnum].verts;
    const fix diagonal = vm_vec_dist_quick(Mine_vertices[verts[0]], Mine_vertices[verts[6]]);
    return std::min(diagonal, 40.0_fix) / 4;
}

// As far toward `wanted` as there is room for the robot, within the point's segment.
vm_vector move_point(const object& robot, const path_point& point, vm_vector wanted) {
    constexpr int MOST_CASTS = 3;
    for (int casts = 0; casts < MOST_CASTS; casts++) {
        const fvi_info hit = fvi_cast({.p0 = point.pos,
                                       .p1 = wanted,
                                       .startseg = point.segnum,
                                       .rad = robot.size,
                                       .thisobjnum = object_number(robot)});
        if (hit.hit_type == HIT_NONE)
            return find_point_segment(wanted, point.segnum) == point.segnum ? wanted : point.pos;
        wanted = vm_vec_avg(point.pos, hit.hit_pnt);
    }
    return point.pos;
}

// Takes the inner points off the centre line. Each is placed by where its neighbours were before.
void aipath_offset_points(const object& robot, std::span<path_point> path, bool random) {
    if (path.empty())
        return;
    vm_vector before = path.front().pos;
    for (size_t i = 1; i + 1 < path.size(); i++) {
        path_point& point = path[i];
        if (const int segnum = find_point_segment(point.pos, point.segnum); segnum != -1)
            point.segnum = segnum;
        const vm_vector direction = offset_direction(before, point.pos, path[i + 1].pos, random);
        const vm_vector wanted =
            vm_vec_scale_add(point.pos, direction, offset_distance(point.segnum));
        before = std::exchange(point.pos, move_point(robot, point, wanted));
    }
}

}  // namespace

void aipath_trim_start(object& robot) {
    const std::span<path_point> path = aipath_points(robot);
    if (path.size() < SHORTEST_TRIMMED_PATH)
        return;
    if (is_guide_bot(robot) && std::exchange(Guide_trim_frame, Frame_counter) == Frame_counter)
        return;

    size_t reached = 0;
    while (reached < MOST_POINTS_TRIMMED && ai_cast_body_to(robot, path[reached].pos) == HIT_NONE)
        reached++;
    std::shift_left(path.begin(), path.end(), static_cast<int>(reached));
    robot.ctype.ai_info.path_length = static_cast<int16_t>(path.size() - reached);
}

// The guide flies to one side, where it does not block the player's view and fire.
void aipath_finish_search(const object& obj, std::span<path_point> route) {
    if (is_guide_bot(obj))
        aipath_offset_points(obj, route, false);
}

void aipath_polish_route(object& robot, route_kind kind) {
    if (kind == ROUTE_TO_PLAYER || kind == ROUTE_TO_HIDE_SEGMENT)
        aipath_trim_start(robot);
    else if (kind == ROUTE_WANDER && ai_local(robot).prev_visibility != VIS_BLOCKED)
        aipath_offset_points(robot, aipath_points(robot), true);
}
