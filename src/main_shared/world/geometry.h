// Questions about segments: centres, faces, and which segment holds a point.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "world/segment.h"

// A point closer to a plane than this lies on it.
constexpr fix PLANE_TOLERANCE = 250;

// The planes that a sphere pokes through.
struct seg_masks {
    uint16_t face_mask;   // bit 2 * side + face
    uint8_t side_mask;    // a bit per side
    uint8_t center_mask;  // the sides that its centre lies behind: 0 when it is inside
};

// One face of four entries, or two triangles of three.
struct face_list {
    int num_faces;
    std::array<int, 6> entries;
};

// While set, find_point_segment does not fall back on testing every segment.
inline bool Find_segment_skip_search;

vm_vector side_center(int segnum, int sidenum);
vm_vector segment_center(int segnum);
vm_vector segment_side_vector(int segnum, int from_side, int to_side);
vm_matrix segment_orientation(int segnum);
vm_vector segment_random_point(int segnum);

// The side of `segnum` that leads to `neighbour`, or -1.
int segment_connecting_side(int neighbour, int segnum);

int side_faces_count(const side& s);
std::array<int16_t, CORNERS_PER_SIDE> side_vertex_list(int segnum, int sidenum);
face_list side_face_vertices(int segnum, int sidenum);
face_list side_face_corner_indices(int segnum, int sidenum);

// Sets every side's type and normals.
void segments_compute_sides();

seg_masks get_seg_masks(const vm_vector& point, int segnum, fix rad);

// -1 when no segment holds the point. The hint may be -1.
int find_point_segment(const vm_vector& point, int hint_segnum);

// Numbers the non-zero entries reachable from `start` by their depth, from 1. Gives the greatest
// + 1.
int segment_depths_fill(int start, std::span<uint8_t> depths);
