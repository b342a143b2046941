// The second game's views: the main one and two cockpit windows.
#pragma once

#include "main_shared/render/render.h"

void render_set_window_info(int window, object& viewer, bool rear_view, int user);
// Draws Viewer_object's view into the current canvas.
void render_viewer_frame(int window);
