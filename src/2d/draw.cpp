/*
 * Fills spans, rectangles and disks and draws boxes on the current canvas. Fills end in
 * gr_fill_span_unclipped, which either paints the pen's colour or darkens what is there, depending
 * on gr_fill_fade_level. The clipped forms cut their coordinates to the canvas first; the
 * unclipped ones rely on the caller for that.
 */
#include "2d/draw.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

void fill_mirrored_spans(int center_x, int center_y, int half_width, int row_offset) {
    // Both ends are inclusive, so a row is 2 * half_width + 1 pixels wide.
    gr_fill_span(center_x - half_width, center_x + half_width, center_y - row_offset);
    gr_fill_span(center_x - half_width, center_x + half_width, center_y + row_offset);
}

}  // namespace

void gr_fill_span_unclipped(int x0, int x1, int y) {
    // Also catches spans that clipping has turned inside out.
    if (x1 < x0)
        return;
    const std::span<uint8_t> pixels(gr_current_canvas->bitmap.pixel_at(x0, y), x1 - x0 + 1);
    if (gr_fill_fade_level >= GR_FADE_LEVELS) {
        std::ranges::fill(pixels, static_cast<uint8_t>(gr_current_canvas->color));
        return;
    }
    // Negative levels count as 0.
    const int level = std::max(gr_fill_fade_level, 0);
    for (uint8_t& pixel : pixels)
        pixel = gr_faded_color(level, pixel);
}

void gr_fill_span(int x0, int x1, int y) {
    if (y < 0 || y >= gr_current_canvas->height())
        return;
    // Has to precede the clipping, which takes x0 for the left end. On a canvas 320 wide, 330 to
    // 340 becomes 330 to 319 and draws nothing.
    if (x0 > x1)
        std::swap(x0, x1);
    gr_fill_span_unclipped(std::max(x0, 0), std::min(x1, gr_current_canvas->width() - 1), y);
}

void gr_fill_rect(int x0, int y0, int x1, int y1) {
    // Limits the rows here so that a huge rectangle doesn't loop over rows off the canvas;
    // gr_fill_span cuts the columns.
    const int last_row = std::min(y1, gr_current_canvas->height() - 1);
    for (int y = std::max(y0, 0); y <= last_row; y++)
        gr_fill_span(x0, x1, y);
}

void gr_fill_rect_unclipped(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; y++)
        gr_fill_span_unclipped(x0, x1, y);
}

void gr_clear_canvas(int color) {
    // The pen keeps this colour afterwards.
    gr_set_color(color);
    gr_fill_rect(0, 0, gr_current_canvas->width() - 1, gr_current_canvas->height() - 1);
}

void gr_draw_box_unclipped(int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; y++) {
        gr_set_pixel_unclipped(left, y);
        gr_set_pixel_unclipped(right, y);
    }
    // The corners already belong to the vertical sides.
    for (int x = left + 1; x < right; x++) {
        gr_set_pixel_unclipped(x, top);
        gr_set_pixel_unclipped(x, bottom);
    }
}

void gr_draw_box(int left, int top, int right, int bottom) {
    gr_draw_box_unclipped(left, top, right, bottom);
}

int gr_draw_disk(fix x, fix y, fix radius) {
    const int center_x = fix_to_int(x);
    const int center_y = fix_to_int(y);
    const int r = fix_to_int(radius);
    // Returns 1 when the disk is wholly off the canvas, otherwise 0.
    if (center_x + r < 0 || center_x - r > gr_current_canvas->width() ||  //
        center_y + r < 0 || center_y - r > gr_current_canvas->height())
        return 1;

    // The midpoint circle: (a, b) walks one octant, from the axis to the diagonal.
    int a = 0;
    int b = r;
    // With r = 3, decision starts at -3 and the half widths come out as 3 for rows 0 and 1, 2 for
    // row 2 and 1 for row 3.
    for (int decision = 3 - 2 * r; a < b; a++) {
        fill_mirrored_spans(center_x, center_y, b, a);
        if (decision < 0) {
            decision += 4 * a + 6;
        } else {
            // An outer row is drawn only when b is about to shrink, because a is then at its
            // widest for that row.
            fill_mirrored_spans(center_x, center_y, a, b);
            decision += 4 * (a - b) + 10;
            b--;
        }
    }
    // The row on the diagonal, which the loop leaves out when a and b meet. A radius of 0 comes
    // straight here and gives one pixel.
    if (a == b)
        fill_mirrored_spans(center_x, center_y, a, a);
    return 0;
}
