// The breadth-first search for the way between two segments.
#include <algorithm>

#include "world/geometry.h"
#include "world/path_distance.h"
#include "world/wall.h"

namespace {

constexpr int DEEPEST_LIMIT = 62;
constexpr int UNLIMITED = -1;
constexpr int16_t UNVISITED = -1;

// For each segment reached, the one before it on the way.
using Trail = std::array<int16_t, MAX_SEGMENTS>;

// Fills came_from from the start outwards. On success, following it from the goal leads back to
// the start.
bool find_trail(Trail& came_from, int start, int goal, int max_depth, int wid_mask) {
    struct Stop {
        int16_t segnum, depth;
    };
    // A segment is marked in came_from when it is queued, so none enters twice and the queue
    // cannot overflow.
    std::array<Stop, MAX_SEGMENTS> queue;
    int length = 0;

    std::fill_n(came_from.begin(), Highest_segment_index + 1, UNVISITED);
    // The start is its own predecessor, which marks it as visited.
    came_from[start] = static_cast<int16_t>(start);
    queue[length++] = {static_cast<int16_t>(start), 0};
    for (int i = 0; i < length; ++i) {
        const auto [segnum, depth] = queue[i];
        if (segnum == goal)
            return true;
        for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
            const int16_t child = Segments[segnum].children[sidenum];
            if (child < 0 || came_from[child] != UNVISITED ||
                !(side_passability(segnum, sidenum) & wid_mask))
                continue;
            came_from[child] = segnum;
            queue[length++] = {child, static_cast<int16_t>(depth + 1)};
            // An unlimited depth of -1 never matches, as depth + 1 is at least 1.
            if (depth + 1 == max_depth)
                return false;
            // came_from[child] is already set, so the trail is complete without waiting for the
            // goal's turn in the queue.
            if (max_depth == UNLIMITED && child == goal)
                return true;
        }
    }
    return false;
}

}  // namespace

fix segment_path_search(const vm_vector& p0, int seg0, const vm_vector& p1, int seg1, int max_depth,
                        int wid_mask) {
    Trail came_from;
    // The smaller of the two keeps -1 as it is, so unlimited searches stay unlimited, while a
    // depth of 100 becomes 62.
    if (!find_trail(came_from, seg0, seg1, std::min(max_depth, DEEPEST_LIMIT), wid_mask)) {
        Segment_path_length = PATH_NOT_CONNECTED;
        return -1;
    }

    // Backwards from the goal, through the centres of the segments in between.
    int segnum = came_from[seg1];
    if (segnum == seg0) {
        Segment_path_length = 2;
        return vm_vec_dist_quick(p1, segment_center(seg0)) +
               vm_vec_dist_quick(p0, segment_center(seg1));
    }
    vm_vector here = p1;
    fix distance = 0;
    // For a way A, B, C, D the legs are p1 to C's centre, C to B, and after the loop B to p0. The
    // centres of A and D are not visited.
    for (Segment_path_length = 2; segnum != seg0; segnum = came_from[segnum]) {
        const vm_vector center = segment_center(segnum);
        distance += vm_vec_dist_quick(here, center);
        here = center;
        ++Segment_path_length;
    }
    return distance + vm_vec_dist_quick(here, p0);
}
