// Centres, axes and faces of segments.
#include "world/geometry.h"

#include <algorithm>

#include "misc/error.h"
#include "misc/rand.h"
#include "world/world_rules.h"

namespace {

constexpr int SIDE_TOP = 1;
constexpr int SIDE_BOTTOM = 3;
constexpr int SIDE_FRONT = 4;
constexpr int SIDE_BACK = 5;

// Deeper segments are all stored as 255, and the fill's result then stays at 256.
constexpr int DEEPEST = 255;  // that a byte holds

// Left undivided, so that callers can subtract two sums before scaling once.
vm_vector corner_sum(int segnum, int sidenum) {
    vm_vector sum{};
    for (const int vertex : side_vertex_list(segnum, sidenum))
        sum += Mine_vertices[vertex];
    return sum;
}

// `illegal_type` is the fatal message, with the type, the segment and the side.
face_list face_corners(int segnum, int sidenum, const char* illegal_type) {
    switch (const side_type type = side_of(segnum, sidenum).type) {
    case SIDE_IS_QUAD:
        // The last two entries stay 0 and are not part of the face.
        return {1, {0, 1, 2, 3}};
    case SIDE_IS_TRI_02:
        // Both triangles hold the diagonal from corner 0 to corner 2, and entries 0 and 2 are its
        // ends. face_of depends on that, here and in the other split.
        return {2, {0, 1, 2, 2, 3, 0}};
    case SIDE_IS_TRI_13:
        return {2, {3, 0, 1, 1, 2, 3}};
    default:
        fatal_error(illegal_type, type, segnum, sidenum);
    }
}

}  // namespace

vm_vector side_center(int segnum, int sidenum) {
    return vm_vec_copy_scale(corner_sum(segnum, sidenum), 0.25_fix);
}

vm_vector segment_center(int segnum) {
    vm_vector sum{};
    for (const int vertex : Segments[segnum].verts)
        sum += Mine_vertices[vertex];
    return vm_vec_copy_scale(sum, 0.125_fix);
}

// Runs from the centre of from_side to the centre of to_side.
vm_vector segment_side_vector(int segnum, int from_side, int to_side) {
    return vm_vec_copy_scale(corner_sum(segnum, to_side) - corner_sum(segnum, from_side), 0.25_fix);
}

vm_matrix segment_orientation(int segnum) {
    return vm_vector_to_matrix(segment_side_vector(segnum, SIDE_BACK, SIDE_FRONT),
                               segment_side_vector(segnum, SIDE_BOTTOM, SIDE_TOP));
}

// Less than half way from the centre to a corner.
vm_vector segment_random_point(int segnum) {
    const vm_vector center = segment_center(segnum);
    // rand_next gives 0 to 32767, so the product shifted by 15 is 0 to 7: a draw of 20000 picks
    // corner 4.
    const int corner = rand_next() * VERTICES_PER_SEGMENT >> 15;
    const fix fraction = rand_next();
    return vm_vec_scale_add(center, Mine_vertices[Segments[segnum].verts[corner]] - center,
                            fraction);
}

// Mind the order: the neighbour comes first. If several sides lead to it, the lowest is given.
int segment_connecting_side(int neighbour, int segnum) {
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        if (Segments[segnum].children[sidenum] == neighbour)
            return sidenum;
    }
    return -1;
}

int side_faces_count(const side& s) {
    if (s.type < SIDE_IS_QUAD || s.type > SIDE_IS_TRI_13)
        fatal_error("Illegal type = %i\n", s.type);
    return s.type == SIDE_IS_QUAD ? 1 : 2;
}

std::array<int16_t, CORNERS_PER_SIDE> side_vertex_list(int segnum, int sidenum) {
    const auto& verts = Segments[segnum].verts;
    const auto& corners = Side_corner_vertices[sidenum];
    return {verts[corners[0]], verts[corners[1]], verts[corners[2]], verts[corners[3]]};
}

face_list side_face_vertices(int segnum, int sidenum) {
    face_list faces = face_corners(segnum, sidenum, ILLEGAL_SIDE_TYPE);
    const auto vertices = side_vertex_list(segnum, sidenum);
    // For a quad this also turns the two unused zeros into the vertex of corner 0, so readers must
    // stop at four entries.
    for (int& entry : faces.entries)
        entry = vertices[entry];
    return faces;
}

face_list side_face_corner_indices(int segnum, int sidenum) {
    return face_corners(segnum, sidenum,
                        "Illegal side type (2), type = %i, segment # = %i, side # = %i\n");
}

int segment_depths_fill(int start, std::span<uint8_t> depths) {
    // A start that is not marked leaves the depths untouched.
    if (depths[start] == 0)
        return 1;

    // Kept apart from depths, where a non-zero entry may still be the caller's mark and not a
    // depth. As a segment is queued once at most, the queue cannot run over.
    std::array<bool, MAX_SEGMENTS> queued{};
    std::array<int, MAX_SEGMENTS> queue;
    int length = 0;
    const auto enqueue = [&](int segnum, int depth) {
        queued[segnum] = true;
        queue[length++] = segnum;
        depths[segnum] = static_cast<uint8_t>(std::min(depth, DEEPEST));
    };

    enqueue(start, 1);
    // The queue grows while it is walked, which visits segments in order of depth.
    for (int i = 0; i < length; ++i) {
        for (const int child : Segments[queue[i]].children) {
            if (child >= 0 && depths[child] != 0 && !queued[child])
                enqueue(child, depths[queue[i]] + 1);
        }
    }
    // The last one queued is therefore among the deepest: three segments in a row get 1, 2 and 3,
    // and the result is 4.
    return depths[queue[length - 1]] + 1;
}
