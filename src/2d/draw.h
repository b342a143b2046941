// Pixels, fills, lines and disks on the current canvas, in its colour. All bounds are inclusive.
//
// The callers of an unclipped routine must stay inside the canvas.
#pragma once

#include "2d/canvas.h"
#include "2d/palette.h"
#include "vecmat/fix.h"

// Below GR_FADE_LEVELS, fills darken what is under them to this level instead of painting.
inline int gr_fill_fade_level = GR_FADE_LEVELS;

inline void gr_set_pixel(int x, int y) {
    gr_bitmap_set_pixel(gr_current_canvas->bitmap, x, y, gr_current_canvas->color);
}

inline void gr_set_pixel_unclipped(int x, int y) {
    *gr_current_canvas->bitmap.pixel_at(x, y) = static_cast<uint8_t>(gr_current_canvas->color);
}

// The ends may come in either order.
void gr_fill_span(int x0, int x1, int y);
void gr_fill_span_unclipped(int x0, int x1, int y);
void gr_fill_rect(int x0, int y0, int x1, int y1);
void gr_fill_rect_unclipped(int x0, int y0, int x1, int y1);

// Also leaves `color` as the canvas's colour.
void gr_clear_canvas(int color);

// Outlines. Neither clips.
void gr_draw_box(int left, int top, int right, int bottom);
void gr_draw_box_unclipped(int left, int top, int right, int bottom);

// Made of spans, so clipped and subject to gr_fill_fade_level. 1 when wholly outside, else 0.
int gr_draw_disk(fix x, fix y, fix radius);

enum LineResult { LINE_WHOLE = 0, LINE_CLIPPED = 1, LINE_INVISIBLE = 2 };

LineResult gr_draw_line(fix x0, fix y0, fix x1, fix y1);
LineResult gr_draw_line_unclipped(fix x0, fix y0, fix x1, fix y1);
void gr_draw_line_int(int x0, int y0, int x1, int y1);  // unclipped
