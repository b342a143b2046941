#include "world/path_distance.h"

#include "world/geometry.h"

// Neighbours are near each other even with a wall between them.
fix segment_path_distance(const vm_vector& p0, int seg0, const vm_vector& p1, int seg1,
                          int max_depth, int wid_mask) {
    if (seg0 != seg1 && segment_connecting_side(seg0, seg1) == -1)
        return segment_path_search(p0, seg0, p1, seg1, max_depth, wid_mask);
    Segment_path_length = seg0 == seg1 ? 0 : 1;
    return vm_vec_dist_quick(p0, p1);
}
