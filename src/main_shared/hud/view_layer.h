// What both games write and draw over the 3D view, which is the current canvas.
#pragma once

#include <string_view>

#include "2d/canvas.h"

inline int view_width() {
    return gr_current_canvas->width();
}

inline int view_height() {
    return gr_current_canvas->height();
}

void hud_print_typed_line(std::string_view line);
void hud_draw_chat_line();
void hud_draw_demo_status();

// Or the kills, in the top right corner.
void hud_draw_score(int margin);
// All that is shown over a rear view without its cockpit.
void hud_draw_rear_view();

// The reticle, which shows which of these weapons are ready.
void gauges_draw_sights(int primary_weapon, int secondary_weapon, bool small, bool hires);
