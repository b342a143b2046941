/*
 * Decides how a polygon is drawn, flat or textured, linear or in perspective, and prepares what
 * the mappers share. tmap_setup_frame comes first: it takes the target, row offsets and clip
 * window from the current canvas. For each textured polygon, tmap_draw_polygon then sets
 * Tmap_texture_pixels and calls the game's tmap_draw_textured, which builds a tmap_poly. The walk
 * down its edges starts from the corners that tmap_find_top_vertex picks.
 */
#include "texmap/polygon.h"

#include "2d/canvas.h"
#include "2d/palette.h"
#include "2d/rle.h"

namespace {

constexpr int FULL_LIGHT_ROW = 31;
constexpr int LIGHT_ROWS_PER_UNIT = 32;

// No row size is -1, so the first frame fills the offset table.
int Cached_row_size = -1;

// Corners beyond MAX_TMAP_VERTS are dropped, which keeps the constructors inside the vertex array.
int corners_that_fit(size_t count) {
    return static_cast<int>(std::min<size_t>(count, MAX_TMAP_VERTS));
}

bool is_drawn_flat(const gr_bitmap& bitmap) {
    if (bitmap.bm_w != TEXTURE_SIZE || bitmap.bm_h != TEXTURE_SIZE)
        return true;
    // A flat fill would cover the holes, so such a bitmap stays textured at any depth.
    const bool has_holes = bitmap.bm_flags & (BM_FLAG_TRANSPARENT | BM_FLAG_SUPER_TRANSPARENT);
    return Current_segment_depth > Textured_face_depth && !has_holes;
}

int interpolation_method() {
    if (Tmap_interpolation != TMAP_BY_DEPTH)
        return Tmap_interpolation;
    return Current_segment_depth <= Perspective_tmap_depth ? TMAP_PERSPECTIVE : TMAP_LINEAR;
}

}  // namespace

tmap_poly::tmap_poly(PointList points) : count(corners_that_fit(points.size())) {
    for (int i = 0; i < count; i++) {
        const render_point& point = *points[i];
        // Texture coordinates become texels and light becomes fade table rows: a p3_u of 0.5 gives
        // 32 texels, a p3_l of 0.5 gives row 16.
        vertices[i] = {.x = point.p3_sx,
                       .y = point.p3_sy,
                       .u = point.p3_u * TEXTURE_SIZE,
                       .v = point.p3_v * TEXTURE_SIZE,
                       .l = point.p3_l * LIGHT_ROWS_PER_UNIT};
    }
}

tmap_poly::tmap_poly(std::span<const screen_point> corners)
    : count(corners_that_fit(corners.size())) {
    for (int i = 0; i < count; i++)
        vertices[i] = {.x = corners[i].x, .y = corners[i].y};
}

// Needs at least one vertex. The square (0,0), (10,0), (10,10), (0,10), in pixels, gives top 0,
// left_bottom 3, right_top 1, right_bottom 2 and bottom 2.
PolygonTop tmap_find_top_vertex(const tmap_poly& poly) {
    const auto row = [&](int i) { return poly.vertices[i].row(); };
    const auto column = [&](int i) { return poly.vertices[i].column(); };

    int top = 0;
    int bottom = 0;
    for (int i = 1; i < poly.count; i++) {
        if (row(i) < row(top) || (row(i) == row(top) && column(i) < column(top)))
            top = i;
        if (row(i) > row(bottom))
            bottom = i;
    }

    int right_top = top;
    int right_bottom = tmap_next_vertex(poly, top);
    // Follows a flat top to its far end. The test against `top` ends the loop when the whole
    // polygon lies on one row.
    while (row(right_bottom) == row(right_top) && right_bottom != top) {
        right_top = right_bottom;
        right_bottom = tmap_next_vertex(poly, right_bottom);
    }
    return {top, tmap_prev_vertex(poly, top), right_top, right_bottom, bottom};
}

uint8_t tmap_flat_color(const gr_bitmap& bitmap, PointList points) {
    int64_t total = 0;
    for (const render_point* point : points)
        total += point->p3_l;
    // The divisor is at least 1, so an empty list gives level 0.
    const int64_t mean = total * LIGHT_ROWS_PER_UNIT / std::max<int64_t>(std::ssize(points), 1);
    const auto level = static_cast<int>(std::clamp<int64_t>(mean >> 16, 0, FULL_LIGHT_ROW));
    return gr_faded_color(level, bitmap.bm_avg_color);
}

void tmap_setup_frame() {
    const gr_bitmap& canvas = gr_current_canvas->bitmap;
    if (canvas.bm_rowsize != Cached_row_size) {
        Cached_row_size = canvas.bm_rowsize;
        for (int y = 0; y < MAX_Y_POINTERS; y++)
            Tmap_row_offsets[y] = y * canvas.bm_rowsize;
    }
    // The height is capped because tmap_pixel_at looks up each row in Tmap_row_offsets, which has
    // MAX_Y_POINTERS entries.
    Tmap_target = {canvas.bm_data, canvas.bm_w, std::min(canvas.bm_h, MAX_Y_POINTERS)};
    Tmap_clip_left = 0;
    Tmap_clip_top = 0;
    Tmap_clip_right = canvas.bm_w - 1;
    Tmap_clip_bottom = canvas.bm_h - 1;
}

void tmap_draw_polygon(const gr_bitmap& bitmap, PointList points) {
    if (is_drawn_flat(bitmap)) {
        tmap_draw_flat(bitmap, points);
        return;
    }
    // The mappers index plain texels, so an RLE bitmap has to be expanded before they run.
    Tmap_texture_pixels = (bitmap.is_rle() ? rle_expand_cached(bitmap) : bitmap).bm_data;
    tmap_draw_textured(points, {.method = interpolation_method(),
                                .lit = Lighting_on && !(bitmap.bm_flags & BM_FLAG_NO_LIGHTING),
                                .masked = (bitmap.bm_flags & BM_FLAG_TRANSPARENT) != 0});
}
