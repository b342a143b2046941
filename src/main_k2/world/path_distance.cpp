// Path distances, of which the long ones are remembered for a while.
#include "world/path_distance.h"

#include <algorithm>

#include "flow/clock.h"
#include "world/geometry.h"
#include "world/wall.h"

namespace {

constexpr fix CACHE_LIFETIME = 2.0_fix;
constexpr fix LONGEST_UNCACHED = 80.0_fix;
constexpr fix CACHED_FAILURE = 1000.0_fix;

// One remembered answer from seg0 to seg1; the opposite direction is a separate entry.
struct path_cache_entry {
    int seg0 = -1;  // empty
    int seg1 = 0;
    int length = 0;
    fix distance = 0;
};

std::array<path_cache_entry, 8> Path_distance_cache;
size_t Next_entry;
fix Last_flush_time;

path_cache_entry* find_cached(int seg0, int seg1) {
    const auto found = std::ranges::find_if(Path_distance_cache, [=](const path_cache_entry& e) {
        return e.seg0 == seg0 && e.seg1 == seg1;
    });
    return found == Path_distance_cache.end() ? nullptr : &*found;
}

void path_distance_cache_add(int seg0, int seg1, int length, fix distance) {
    // Short paths are searched anew each time. A failure comes in as 1000, well above the limit,
    // so it is remembered too.
    if (distance <= LONGEST_UNCACHED)
        return;
    Path_distance_cache[Next_entry] = {seg0, seg1, length, distance};
    // The table is a ring of 8: the ninth entry overwrites the first.
    Next_entry = (Next_entry + 1) % Path_distance_cache.size();
}

}  // namespace

void path_distance_cache_flush() {
    Path_distance_cache.fill({});
    Next_entry = 0;
    Last_flush_time = Game_clock;
}

// Returns the distance, or -1 when a fresh search fails; a remembered failure returns 1000.
// Callers must be ready for both. Segment_path_length is set along the way, also for answers from
// the cache.
fix segment_path_distance(const vm_vector& p0, int seg0, const vm_vector& p1, int seg1,
                          int max_depth, int wid_mask) {
    if (seg0 == seg1) {
        Segment_path_length = 0;
        return vm_vec_dist_quick(p0, p1);
    }
    const int sidenum = segment_connecting_side(seg0, seg1);
    // The connecting side belongs to seg1, so passability is asked there. Neighbours with an open
    // side need no search.
    if (sidenum != -1 && (side_passability(seg1, sidenum) & wid_mask)) {
        Segment_path_length = 1;
        return vm_vec_dist_quick(p0, p1);
    }

    // The whole cache goes at once after two seconds, so that opened or closed doors are noticed.
    // It also goes when the clock has been set back.
    if (Game_clock - Last_flush_time > CACHE_LIFETIME || Game_clock < Last_flush_time)
        path_distance_cache_flush();
    if (const path_cache_entry* cached = find_cached(seg0, seg1)) {
        Segment_path_length = cached->length;
        return cached->distance;
    }

    const fix distance = segment_path_search(p0, seg0, p1, seg1, max_depth, wid_mask);
    // The length has just been left in Segment_path_length by the search, so this must follow it
    // directly.
    path_distance_cache_add(seg0, seg1, Segment_path_length,
                            distance == -1 ? CACHED_FAILURE : distance);
    return distance;
}
