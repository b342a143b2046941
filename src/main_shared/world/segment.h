// The mine: convex six-sided segments over a shared vertex table.
#pragma once

#include <array>
#include <cstdint>

#include "3d/point.h"
#include "rules.h"
#include "vecmat/vecmat.h"

constexpr int SIDES_PER_SEGMENT = 6;
constexpr int VERTICES_PER_SEGMENT = 8;
constexpr int CORNERS_PER_SIDE = 4;

// In place of a neighbour's number.
constexpr int CHILD_NONE = -1;
constexpr int CHILD_OUTSIDE = -2;

enum side_type : int8_t { SIDE_IS_QUAD = 1, SIDE_IS_TRI_02 = 2, SIDE_IS_TRI_13 = 3 };

// An overlay word holds a texture number and, above it, a rotation in quarter turns. 0 is none.
constexpr int OVERLAY_TEXTURE_MASK = 0x3FFF;
constexpr int OVERLAY_ROTATION_MASK = 0xC000;

struct side {
    side_type type;
    int16_t wall_num;  // -1 for none
    int16_t tmap_num;
    uint16_t tmap_num2;  // the overlay word
    std::array<uvl, CORNERS_PER_SIDE> uvls;
    std::array<vm_vector, 2> normals;  // one per triangle

    int overlay_texture() const { return tmap_num2 & OVERLAY_TEXTURE_MASK; }
};

struct segment {
    std::array<side, SIDES_PER_SEGMENT> sides;
    std::array<int16_t, SIDES_PER_SEGMENT> children;
    std::array<int16_t, VERTICES_PER_SEGMENT> verts;
    int objects;  // the head of its object list, -1 when empty
};

enum segment_special : uint8_t {
    SEGMENT_IS_NOTHING,
    SEGMENT_IS_FUEL,
    SEGMENT_IS_REPAIR,
    SEGMENT_IS_REACTOR,
    SEGMENT_IS_ROBOTMAKER,
    SEGMENT_IS_GOAL_A,
    SEGMENT_IS_GOAL_B,
};

constexpr int SEGMENT_NEAR_WATER = 1;
constexpr int SEGMENT_NEAR_LAVA = 2;

struct segment_extra {
    segment_special special;
    int8_t matcen_num;  // into Robot_makers, -1 for none
    int16_t value;      // into Stations
    uint8_t flags;
    fix static_light;
};

inline std::array<vm_vector, MAX_VERTICES> Mine_vertices;
inline int Highest_vertex_index;
inline std::array<segment, MAX_SEGMENTS> Segments;
inline std::array<segment_extra, MAX_SEGMENTS> Segment_extras;
inline int Highest_segment_index;
inline int Num_segments;

// The corners of each side as positions in `verts`, in winding order.
constexpr std::array<std::array<uint8_t, CORNERS_PER_SIDE>, SIDES_PER_SEGMENT> Side_corner_vertices{
    {{7, 6, 2, 3}, {0, 4, 7, 3}, {0, 1, 5, 4}, {2, 6, 5, 1}, {4, 5, 6, 7}, {3, 2, 1, 0}}};

constexpr std::array<uint8_t, SIDES_PER_SEGMENT> Side_opposite{2, 3, 0, 1, 5, 4};

inline side& side_of(int segnum, int sidenum) {
    return Segments[segnum].sides[sidenum];
}

inline segment_extra& segment_data(int segnum) {
    return Segment_extras[segnum];
}

inline bool segment_exists(int segnum) {
    return segnum >= 0 && segnum <= Highest_segment_index;
}

inline bool side_exists(int segnum, int sidenum) {
    return segment_exists(segnum) && sidenum >= 0 && sidenum < SIDES_PER_SEGMENT;
}
