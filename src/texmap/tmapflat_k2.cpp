// The second game's polygons of one colour, or of one shade of darkness.
#include "2d/canvas.h"
#include "2d/draw.h"
#include "texmap/brush.h"
#include "texmap/spans_k2.h"

namespace {

void fill_rows(const tmap_poly& poly, auto fill) {
    const RowClip clip;
    tmap_walk_edges<EDGE_X>(poly, Tmap_clip_top, [&](int y, tmap_vertex& left, tmap_vertex& right) {
        if (const auto columns = clip.columns(left, right))
            fill({tmap_pixel_at(columns->first, y), tmap_pixel_at(columns->last + 1, y)});
    });
}

void tmap_poly_flat(const tmap_poly& poly, uint8_t color) {
    fill_rows(poly, [=](std::span<uint8_t> pixels) { tmap_span_flat(pixels, color); });
}

void tmap_poly_flat_fade(const tmap_poly& poly, int fade_level) {
    fill_rows(poly, [=](std::span<uint8_t> pixels) { tmap_span_flat_fade(pixels, fade_level); });
}

// Chosen once for the whole polygon. From GR_FADE_LEVELS up the fill is solid; below it the level
// is used and `color` is ignored.
void fill_or_darken(const tmap_poly& poly, uint8_t color) {
    if (gr_fill_fade_level >= GR_FADE_LEVELS)
        tmap_poly_flat(poly, color);
    else
        tmap_poly_flat_fade(poly, gr_fill_fade_level);
}

}  // namespace

// The colour goes along as an argument, not through the canvas colour that the callback reads.
void tmap_draw_flat(const gr_bitmap& bitmap, PointList points) {
    fill_or_darken(tmap_poly(points), tmap_flat_color(bitmap, points));
}

void tmap_flat_poly_callback(std::span<const screen_point> corners) {
    fill_or_darken(tmap_poly(corners), static_cast<uint8_t>(gr_current_canvas->color));
}
