// Drawing the mine through its portals, far to near.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "3d/point.h"
#include "world/object.h"

constexpr int MAX_VISIBLE_SEGMENTS = 500;

// The current view's segments, breadth first from the one that holds the eye.
inline std::array<int16_t, MAX_VISIBLE_SEGMENTS> Visible_segment_list;
inline int Visible_segment_count;

inline std::array<render_point, MAX_VERTICES> Vertex_render_points;
inline vm_vector View_eye_position;
inline fix View_zoom = 0x9000;

// Detail settings: portal steps, and the distance scale of the simpler models.
inline int Segment_view_depth = 16;
inline int Textured_object_depth = 20;
inline int Model_simplify_scale = 5;

struct vertex_list_codes {
    uint8_t any;  // OR of the clip codes
    uint8_t all;  // AND of them
};

// Rotates into Vertex_render_points those that this view has not rotated yet.
vertex_list_codes rotate_vertex_list(std::span<const int16_t> vertices);

void render_advance_frame_count();
void render_update_flash();
