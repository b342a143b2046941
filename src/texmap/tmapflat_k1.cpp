// The first game's polygons of one colour, or of one shade of darkness. They heed only the right
// and the bottom of the clip window.
#include "2d/canvas.h"
#include "2d/draw.h"
#include "texmap/brush.h"

namespace {

void tmap_flat_span(int y, const tmap_vertex& left, const tmap_vertex& right) {
    const fix left_x = std::max(left.x, 0);
    const int first = fix_to_int(left_x);
    const int last = std::min(right.column(), tmap_last_column());
    if (right.x < left_x || last < first)
        return;
    const std::span pixels(tmap_pixel_at(first, y), tmap_pixel_at(last + 1, y));
    if (gr_fill_fade_level >= GR_FADE_LEVELS)
        tmap_span_flat(pixels, static_cast<uint8_t>(gr_current_canvas->color));
    else
        tmap_span_flat_fade(pixels, gr_fill_fade_level);
}

void tmap_flat_fill_polygon(const tmap_poly& poly) {
    tmap_walk_edges(poly, 0, tmap_flat_span);
}

}  // namespace

void tmap_draw_flat(const gr_bitmap& bitmap, PointList points) {
    gr_set_color(tmap_flat_color(bitmap, points));
    tmap_flat_fill_polygon(tmap_poly(points));
}

void tmap_flat_poly_callback(std::span<const screen_point> corners) {
    tmap_flat_fill_polygon(tmap_poly(corners));
}
