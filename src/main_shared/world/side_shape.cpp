// Splitting warped sides into triangles, and their normals.
//
// Two neighbours must agree on their common side to the last bit, or a point could fall between
// them. So whatever they share is computed from the vertices in the order of their numbers.
#include <algorithm>
#include <utility>

#include "world/geometry.h"

namespace {

using Corners = std::array<int16_t, CORNERS_PER_SIDE>;

// The largest int16_t. In the fourth place the sort never moves it forward, so a triangle's three
// corners can go through the four-corner sort.
constexpr int16_t SORTS_LAST = 0x7FFF;

struct SortedCorners {
    Corners vertices;
    bool flipped;  // ascending order winds the other way round
};

// Sorts by exchange and moves `places` along, so that each number keeps its place in the winding.
// The order is flipped when the second place comes just before the first, or the third just before
// the second. For {3, 8, 5, SORTS_LAST} the places end as 0, 2, 1, 3: place 1 comes just before
// place 2, so 3, 5, 8 runs against the winding.
SortedCorners side_vertex_list_sorted(Corners vertices) {
    std::array<int, CORNERS_PER_SIDE> places{0, 1, 2, 3};
    for (int i = 1; i < CORNERS_PER_SIDE; ++i) {
        for (int j = 0; j < i; ++j) {
            if (vertices[j] > vertices[i]) {
                std::swap(vertices[j], vertices[i]);
                std::swap(places[j], places[i]);
            }
        }
    }
    return {vertices, (places[0] + 3) % 4 == places[1] || (places[1] + 3) % 4 == places[2]};
}

vm_vector normal_of(int a, int b, int c) {
    return vm_vec_normal(Mine_vertices[a], Mine_vertices[b], Mine_vertices[c]);
}

vm_vector shared_normal_of(int16_t a, int16_t b, int16_t c) {
    const auto [sorted, flipped] = side_vertex_list_sorted({a, b, c, SORTS_LAST});
    const vm_vector normal = normal_of(sorted[0], sorted[1], sorted[2]);
    return flipped ? -normal : normal;
}

void split(side& s, const Corners& v, bool along_02, auto normal) {
    if (along_02) {
        s.type = SIDE_IS_TRI_02;
        s.normals = {normal(v[0], v[1], v[2]), normal(v[0], v[2], v[3])};
    } else {
        s.type = SIDE_IS_TRI_13;
        s.normals = {normal(v[0], v[1], v[3]), normal(v[1], v[2], v[3])};
    }
}

void side_compute_shape(int segnum, int sidenum) {
    side& s = side_of(segnum, sidenum);
    const Corners v = side_vertex_list(segnum, sidenum);
    if (Segments[segnum].children[sidenum] < 0) {
        const vm_vector diagonal = Mine_vertices[v[3]] - Mine_vertices[v[1]];
        split(s, v, vm_vec_dot(diagonal, normal_of(v[0], v[1], v[2])) >= 0, normal_of);
    } else {
        // The cut goes through the lowest-numbered vertex, which both neighbours find whatever
        // their winding. With {12, 30, 7, 21} the lowest is v[2], so the cut is 02; the
        // neighbour's {21, 7, 30, 12} has it at v[1] and cuts 13. Both join 7 and 12.
        const int lowest = std::ranges::min(v);
        split(s, v, lowest == v[0] || lowest == v[2], shared_normal_of);
    }
}

int side_of_plane(int vertex, const vm_vector& normal, const vm_vector& plane_point) {
    const fix distance = vm_dist_to_plane(Mine_vertices[vertex], normal, plane_point);
    // Gives 1 in front, -1 behind and 0 within the tolerance. With a tolerance of 10, distances
    // from -11 to 10 give 0.
    return (distance > PLANE_TOLERANCE) - (distance < -PLANE_TOLERANCE - 1);
}

// Each triangle's tip stands clear of the other's plane, and both to the same side.
bool fold_is_distinct(int segnum, int sidenum) {
    const auto& normals = side_of(segnum, sidenum).normals;
    const auto list = side_face_vertices(segnum, sidenum).entries;
    // The lower-numbered end of the fold, so that both neighbours measure from the same point.
    const vm_vector& hinge = Mine_vertices[std::min(list[0], list[2])];
    const int first = side_of_plane(list[1], normals[1], hinge);
    return first != 0 && first == side_of_plane(list[4], normals[0], hinge);
}

void side_compute_normals(int segnum, int sidenum) {
    const auto [v, flipped] = side_vertex_list_sorted(side_vertex_list(segnum, sidenum));
    const vm_vector normal = normal_of(v[0], v[1], v[2]);
    const fix warp = vm_dist_to_plane(Mine_vertices[v[3]], normal, Mine_vertices[v[0]]);
    // A side whose fourth vertex lies off the plane of the other three is split first. If the fold
    // then proves too slight, the code below overwrites that split with a quad.
    if (fix_magnitude(warp) > uint32_t{PLANE_TOLERANCE}) {
        side_compute_shape(segnum, sidenum);
        if (fold_is_distinct(segnum, sidenum))
            return;
    }
    side& s = side_of(segnum, sidenum);
    s.type = SIDE_IS_QUAD;
    s.normals.fill(flipped ? -normal : normal);
}

}  // namespace

// Vertices and children must be in place for the whole mine, since the cut depends on whether a
// side has a neighbour.
void segments_compute_sides() {
    for (int segnum = 0; segnum <= Highest_segment_index; ++segnum) {
        for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum)
            side_compute_normals(segnum, sidenum);
    }
}
