/*
 * Finds a route through the segments by breadth-first search and writes it out as points to fly
 * through. RouteSearch queues each segment it reaches along with the queue index it came from;
 * entries are never removed, so the way back can be read off the queue. aipath_find_route adjusts
 * the request, runs the search, writes the segment centres and may add safety points at the
 * openings. A route may end short of the requested segment, so a caller that must arrive has to
 * check where it ends.
 */
#include "robots/route_search.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <numeric>

#include "misc/rand.h"
#include "robots/movement.h"
#include "robots/robots_rules.h"
#include "world/geometry.h"
#include "world/wall.h"

namespace {

constexpr int DEFAULT_SEARCH_DEPTH = 30;

using side_order = std::array<int, SIDES_PER_SEGMENT>;

void aipath_shuffle_sides(side_order& order) {
    std::iota(order.begin(), order.end(), 0);
    // A draw of 20000 gives 20000 * 6 >> 15 = 3. Swapping keeps every side in the order exactly
    // once.
    for (int& sidenum : order)
        std::swap(sidenum, order[rand_next() * SIDES_PER_SEGMENT >> 15]);
}

class RouteSearch {
public:
    RouteSearch(const object& obj, const route_request& request)
        : obj_(obj), request_(request), end_seg_(request.end_seg) {
        // Marking the segment as visited is what avoids it. The start is queued regardless, so a
        // robot already in there can still leave.
        if (request.avoid_seg >= 0 && request.avoid_seg != request.end_seg)
            visited_[request.avoid_seg] = true;
        enqueue(request.start_seg, START, 0);
        if (request.random_sides)
            aipath_shuffle_sides(order_);
    }

    // Leaves current_ at the end of the route.
    void run() {
        while (queue_[current_].segnum != end_seg_) {
            if (ROUTES_RESHUFFLE && request_.random_sides && rand_next() < 0x2000)
                aipath_shuffle_sides(order_);
            if (!queue_children())
                continue;
            // Nothing is left to search, so the route ends at the last segment queued and not at
            // the one asked for.
            if (current_ + 1 == queued_)
                return;
            current_++;
        }
    }

    int point_count() const { return queue_[current_].depth + 1; }

    // The segments' centres. What does not fit is left off the far end.
    void write_points(std::span<path_point> points) const {
        for (int at = current_; at != START; at = queue_[at].from) {
            const step& here = queue_[at];
            // The depth is the point's index, so walking back from the end still fills the points
            // in flying order.
            if (here.depth < std::ssize(points))
                points[here.depth] = {here.segnum, segment_center(here.segnum)};
        }
    }

private:
    static constexpr int START = -1;

    struct step {
        int16_t segnum;
        int16_t from;  // into the queue
        int16_t depth;
    };

    void enqueue(int segnum, int from, int depth) {
        visited_[segnum] = true;
        queue_[queued_++] = {static_cast<int16_t>(segnum), static_cast<int16_t>(from),
                             static_cast<int16_t>(depth)};
    }

    bool is_near_avoided_player(int segnum, int child) const {
        const int avoided = request_.avoid_seg;
        return (segnum == avoided || child == avoided) && ConsoleObject->segnum == avoided;
    }

    bool may_cross(int segnum, int sidenum, int child) const {
        if (!(side_passability(segnum, sidenum) & WID_FLY) &&
            !ai_door_is_openable(&obj_, segnum, sidenum))
            return false;
        if (ROUTES_PROBE_NEAR_PLAYER && is_near_avoided_player(segnum, child))
            return ai_cast_body_to(obj_, side_center(segnum, sidenum)) == HIT_NONE;
        return true;
    }

    // Breaks off, with false, at a child on the depth limit: that one becomes the end.
    bool queue_children() {
        const step here = queue_[current_];
        for (const int sidenum : order_) {
            const int child = Segments[here.segnum].children[sidenum];
            if (child < 0 || visited_[child] || !may_cross(here.segnum, sidenum, child))
                continue;
            enqueue(child, current_, here.depth + 1);
            // run() then calls again for the same segment, and a later child at this depth
            // replaces the earlier one, so the route ends at the last of them.
            if (here.depth + 1 == request_.max_depth) {
                end_seg_ = child;
                return false;
            }
        }
        return true;
    }

    const object& obj_;
    const route_request& request_;
    int end_seg_;
    side_order order_{0, 1, 2, 3, 4, 5};
    std::bitset<MAX_SEGMENTS> visited_;
    std::array<step, MAX_SEGMENTS> queue_;
    int queued_ = 0;
    int current_ = 0;
};

// Just past the opening between the two points' segments.
path_point safety_point(const path_point& from, const path_point& to) {
    const int sidenum = std::max(segment_connecting_side(to.segnum, from.segnum), 0);
    const vm_vector opening = side_center(from.segnum, sidenum);
    const vm_vector approach = opening - from.pos;
    // With the opening 32 units from the point before it, this lies 2 units beyond the opening.
    const vm_vector pos = opening + vm_vector{approach.x / 16, approach.y / 16, approach.z / 16};
    if (SAFETY_POINTS_ARE_CHECKED && find_point_segment(pos, to.segnum) == -1)
        return {to.segnum, opening};
    return {to.segnum, pos};
}

bool nearly_in_line(const vm_vector& before, const vm_vector& point, const vm_vector& after) {
    const vm_vector a = point - before;
    const vm_vector b = after - point;
    // Holds when the cosine of the bend is above about 8/9, which is a bend of less than some 27
    // degrees. A negative dot product never passes.
    return int64_t{vm_vec_mag_quick(a)} * vm_vec_mag_quick(b) < vm_vec_dot_exact(a, b) / 8 * 9;
}

// The new count. There must be room for twice the old one.
int aipath_insert_safety_points(std::span<path_point> points, int count) {
    // The route moves out of the way first: writing never catches up with reading.
    const std::span<path_point> route = points.subspan(count, count);
    // With four points, places 5, 6 and 7 are read while writing gets no further than 2, 4 and 6.
    std::ranges::copy(points.first(count), route.begin());

    int written = 1;
    for (const path_point next : route.subspan(1)) {
        const path_point last = points[written - 1];
        const path_point between = safety_point(last, next);
        if (!SAFETY_POINTS_ARE_CHECKED || !nearly_in_line(last.pos, between.pos, next.pos))
            points[written++] = between;
        points[written++] = next;
    }
    return written;
}

}  // namespace

std::optional<int> aipath_find_route(const object& obj, route_request request,
                                     std::span<path_point> points) {
    if (request.max_depth == -1)
        request.max_depth = DEFAULT_SEARCH_DEPTH;
    // This overrides what the caller asked for, and must come before RouteSearch is built, as its
    // constructor already uses both fields.
    if (obj.type == OBJ_ROBOT && obj.ctype.ai_info.behaviour == AIB_FLEE) {
        request.random_sides = true;
        request.avoid_seg = ConsoleObject->segnum;
    }

    RouteSearch search(obj, request);
    search.run();
    // A single point means that the start was already the end, or that no way led out of it.
    if (search.point_count() < 2)
        return std::nullopt;

    const int room = static_cast<int>(points.size());
    // Ten points ask for room for 22. A route without safety points is instead cut to the room
    // there is.
    if (request.safety_points && 2 * search.point_count() + 2 > room) {
        aipath_reset_all_paths();
        return std::nullopt;
    }
    search.write_points(points);
    int count = std::min(search.point_count(), room);
    if (request.safety_points)
        count = aipath_insert_safety_points(points, count);
    aipath_finish_search(obj, points.first(count));
    return count;
}
