// The first game's view of the mine.
#pragma once

#include "main_shared/render/render.h"

// What Viewer_object sees, into the current canvas.
void render_viewer_frame();
