// The second game's views: the main one and two cockpit windows.
#pragma once

#include <array>
#include <cstdint>

#include "main_shared/render/render.h"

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

void render_set_window_info(int window, object& viewer, bool rear_view, int user);

// Draws Viewer_object's view into the current canvas.
void render_viewer_frame(int window);
