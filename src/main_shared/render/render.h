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

inline std::span<const int16_t> visible_segments() {
    return std::span(Visible_segment_list).first(Visible_segment_count);
}

inline std::array<render_point, MAX_VERTICES> Vertex_render_points;
inline vm_vector View_eye_position;
inline fix View_zoom = 0x9000;

// Detail settings: portal steps, and the distance scale of the simpler models.
inline int Segment_view_depth = 16;
inline int Textured_object_depth = 20;
inline int Model_simplify_scale = 5;

// The main view and the two cockpit windows.
constexpr int MAX_RENDERED_WINDOWS = 3;
constexpr int MAX_RENDERED_OBJECTS = 50;

// What a window showed. Robots and homing weapons go by it.
struct rendered_window_info {
    int frame;
    object* viewer;
    bool rear_view;
    int user;
    int num_objects;
    std::array<int16_t, MAX_RENDERED_OBJECTS> rendered_objects;  // robots and players
};

inline std::array<rendered_window_info, MAX_RENDERED_WINDOWS> Rendered_windows;

struct vertex_list_codes {
    uint8_t any;  // OR of the clip codes
    uint8_t all;  // AND of them
};

// Rotates into Vertex_render_points those that this view has not rotated yet.
vertex_list_codes rotate_vertex_list(std::span<const int16_t> vertices);
// Starts a new view: every vertex must be rotated again.
void render_advance_frame_count();

// Draws what Viewer_object would see from a point at or near it into the current canvas.
void render_view_from(const vm_vector& eye, int window);
// Within a 3D frame whose view is set.
void render_mine_segments(int start_segnum, int window);

// The scale of the walls' light while it pulses, and once a frame its pulse.
inline fix Light_flash_scale = F1_0;
void render_update_flash();

// The next object in the same segment, or -1. A broken list that leads back to the object ends too.
inline int next_object_to_draw(int objnum) {
    const int next = Objects[objnum].next;
    return next == objnum ? -1 : next;
}

// Each game's own.

bool lights_are_pulsing();
fix light_pulse_rate();  // turns a second
fix light_pulse_scale(fix sine);
bool render_hides_object(const object& obj, int window);
// The entry of Visible_segment_list with which an object of this entry's segment is drawn.
int render_entry_for_object(const object& obj, int entry);
