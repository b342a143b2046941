// Points and spheres against the planes of a segment, and the segment that holds a point.
#include <algorithm>
#include <bitset>
#include <cstdio>

#include "misc/error.h"
#include "world/geometry.h"

namespace {

constexpr int MAX_TRACE_DEPTH = 1024;

constexpr bool is_behind(fix distance) {
    return distance < -PLANE_TOLERANCE;
}

// The one or two planes of a side. They are measured from the lowest-numbered vertex that lies on
// all of them, which the neighbour uses too.
class SidePlanes {
public:
    SidePlanes(const segment& seg, int sidenum) : side_(seg.sides[sidenum]) {
        const auto& corners = Side_corner_vertices[sidenum];
        const int v0 = seg.verts[corners[0]];
        const int v1 = seg.verts[corners[1]];
        const int v2 = seg.verts[corners[2]];
        const int v3 = seg.verts[corners[3]];
        // The diagonal from v0 to v2 belongs to both triangles, so either end lies on both planes.
        // Taking the lower number makes the choice independent of the order in which a segment
        // lists its corners.
        if (side_.type == SIDE_IS_TRI_02) {
            anchor_ = std::min(v0, v2);
            tips_ = {v1, v3};
        } else if (side_.type == SIDE_IS_TRI_13) {
            anchor_ = std::min(v1, v3);
            tips_ = {v0, v2};
        } else {
            // A flat side has one plane through all four corners, so any of them would do. The
            // tips stay unset, and passed_with never asks for them, since one plane out of one
            // already settles the answer.
            anchor_ = std::min({v0, v1, v2, v3});
        }
    }

    int count() const { return side_.type == SIDE_IS_QUAD ? 1 : 2; }

    fix distance(const vm_vector& point, int face) const {
        return vm_dist_to_plane(point, side_.normals[face], Mine_vertices[anchor_]);
    }

    // Whether something that is behind so many of the planes is behind the side.
    bool passed_with(int planes) const { return planes == count() || (planes > 0 && concave()); }

private:
    // Normals point into the segment. If the tip of one triangle lies in front of the other's
    // plane, the side folds outwards, and a point behind either plane is outside. Otherwise the
    // fold juts inwards, and only a point behind both is.
    bool concave() const {
        // Picks the plane of the triangle with the higher-numbered tip, so that the lower-numbered
        // tip is the one measured. Vertex numbers decide it, not the corner order.
        const int face = tips_[1] < tips_[0] ? 0 : 1;
        return distance(Mine_vertices[tips_[1 - face]], face) > PLANE_TOLERANCE;
    }

    const side& side_;
    int anchor_;
    std::array<int, 2> tips_{};  // of the triangles, off the diagonal
};

struct seg_dists {
    int mask;  // the sides that the point lies behind
    // Zero or negative: how far behind each side the point is. A side can have a distance here
    // without its bit in the mask, when the point is behind just one plane of an inward fold.
    std::array<fix, SIDES_PER_SEGMENT> dists;
};

seg_dists get_seg_dists(const vm_vector& point, int segnum) {
    if (segnum == -1)
        fatal_error("segnum == -1 in get_seg_dists()");
    seg_dists result{};
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        const SidePlanes planes(Segments[segnum], sidenum);
        int behind = 0;
        for (int face = 0; face < planes.count(); ++face) {
            const fix distance = planes.distance(point, face);
            if (is_behind(distance)) {
                result.dists[sidenum] += distance;
                ++behind;
            }
        }
        // Averages the two planes so that a split side compares fairly with a flat one: 3 and 5
        // units behind give -8 / 2 = -4.
        if (behind == 2)
            result.dists[sidenum] /= 2;
        if (planes.passed_with(behind))
            result.mask |= 1 << sidenum;
    }
    return result;
}

// A walk towards a point, always through the side that it lies furthest behind.
class Trace {
public:
    explicit Trace(const vm_vector& point) : point_(point) {}

    int trace_segs(int segnum, int depth) {
        if (depth > MAX_TRACE_DEPTH) {
            std::fputs("trace_segs: iteration limit hit\n", stderr);
            // Stops the loops of all the callers up the recursion as well; without it each would
            // go on to try its remaining sides.
            given_up_ = true;
            return -1;
        }
        seg_dists behind = get_seg_dists(point_, segnum);
        if (behind.mask == 0)
            return segnum;
        while (!given_up_) {
            const int sidenum = best_way_on(segnum, behind);
            if (sidenum == -1)
                break;
            // Takes this side out of the running, because best_way_on accepts only distances below
            // zero. The loop therefore ends after six tries at the latest.
            behind.dists[sidenum] = 0;
            const int found = trace_segs(Segments[segnum].children[sidenum], depth + 1);
            if (found != -1)
                return found;
        }
        // Set only when every way on has failed. A segment still being explored can be entered
        // again, so it is the depth limit that ends a walk in circles.
        dead_ends_.set(segnum);
        return -1;
    }

private:
    int best_way_on(int segnum, const seg_dists& behind) const {
        int best = -1;
        fix furthest = 0;
        for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
            const int child = Segments[segnum].children[sidenum];
            // A side qualifies if the point is behind it, a segment lies beyond it, and that
            // segment is not already known to lead nowhere.
            if ((behind.mask & 1 << sidenum) && child >= 0 && !dead_ends_[child] &&
                behind.dists[sidenum] < furthest) {
                furthest = behind.dists[sidenum];
                best = sidenum;
            }
        }
        return best;
    }

    vm_vector point_;
    std::bitset<MAX_SEGMENTS> dead_ends_;  // a hall has countless routes to each of them
    bool given_up_ = false;
};

}  // namespace

seg_masks get_seg_masks(const vm_vector& point, int segnum, fix rad) {
    if (segnum == -1)
        fatal_error("segnum == -1 in get_seg_masks()");
    seg_masks masks{};
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        const SidePlanes planes(Segments[segnum], sidenum);
        int center_hits = 0;
        int sphere_hits = 0;
        for (int face = 0; face < planes.count(); ++face) {
            const fix distance = planes.distance(point, face);
            center_hits += is_behind(distance);
            // The sphere reaches behind a plane when its centre is less than the radius in front:
            // at distance 3 with radius 5, the test sees -2. Each side has two bits in face_mask,
            // so face 1 of side 3 is bit 7.
            if (is_behind(distance - rad)) {
                masks.face_mask |= 1 << (2 * sidenum + face);
                ++sphere_hits;
            }
        }
        if (planes.passed_with(sphere_hits))
            masks.side_mask |= 1 << sidenum;
        if (planes.passed_with(center_hits))
            masks.center_mask |= 1 << sidenum;
    }
    return masks;
}

int find_point_segment(const vm_vector& point, int hint_segnum) {
    if (hint_segnum != -1) {
        // The walk is quick when the point is near the hint, but a failure does not prove that the
        // point is outside the mine, hence the full scan below.
        const int found = Trace(point).trace_segs(hint_segnum, 0);
        if (found != -1)
            return found;
    }
    if (Find_segment_skip_search)
        return -1;
    // Where several segments accept the point, the lowest number wins.
    for (int segnum = 0; segnum <= Highest_segment_index; ++segnum) {
        if (get_seg_masks(point, segnum, 0).center_mask == 0)
            return segnum;
    }
    return -1;
}
