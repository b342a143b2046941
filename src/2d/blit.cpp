/*
 * Copies rectangles between bitmaps, with or without transparent pixels, and darkens rows while a
 * fade is set. Most routines turn their arguments into one Extent per axis and hand them to
 * copy_region, which cuts them to both bitmaps and then picks the RLE, faded or plain row copy.
 * Only the gr_draw_bitmap family passes the fade levels on. gr_blit_generic goes its own way for
 * plain sources.
 */
#include "2d/blit.h"

#include <algorithm>
#include <cstring>

#include "2d/palette.h"
#include "2d/rle.h"

namespace {

enum class Transparent { COPIED, SKIPPED };

// A copy along one axis.
struct Extent {
    int source;
    int destination;
    int length;

    // The larger overhang moves both starts, which keeps source and destination in step. Source 0,
    // destination -10 and length 50 become 10, 0 and 40. The length may end up zero or negative,
    // which means nothing to copy.
    void cut_to(int source_size, int destination_size) {
        const int before_start = std::max({0, -source, -destination});
        source += before_start;
        destination += before_start;
        length =
            std::min({length - before_start, source_size - source, destination_size - destination});
    }

    // A start outside either bitmap moves in, but the length is not shortened by that. The far
    // edges move in by as much as the start lay outside them.
    void slide_into(int source_size, int destination_size) {
        // With source 0 of 64, destination -10 of 320 and length 50, both starts move by 10 and
        // the ends are 64 and 310. The length is min(50, 54, 310), so it stays 50 where cut_to
        // would leave 40.
        const int source_end = source_size + std::min(source, 0);
        const int destination_end = destination_size + std::min(destination, 0);
        const int before_start = std::max({0, -source, -destination});
        source += before_start;
        destination += before_start;
        length = std::min({length, source_end - source, destination_end - destination});
    }
};

// Expects extents already cut and not empty.
void gr_blit_rle(Extent x, Extent y, const gr_bitmap& src, const gr_bitmap& dst,
                 Transparent transparent) {
    const auto expand =
        transparent == Transparent::SKIPPED ? rle_expand_row_region_masked : rle_expand_row_region;
    // Rows come in order from y.source on, so next() must be called exactly once per row. The last
    // column passed to expand is inclusive.
    RleRows rows(src, y.source);
    for (int row = 0; row < y.length; row++)
        expand(dst.pixel_at(x.destination, y.destination + row), rows.next(), x.source,
               x.source + x.length - 1);
}

void copy_row(const uint8_t* from, uint8_t* to, int count, Transparent transparent) {
    if (transparent == Transparent::COPIED) {
        // memmove, unlike memcpy, allows a row to be shifted sideways within one bitmap.
        std::memmove(to, from, count);
        return;
    }
    for (int i = 0; i < count; i++) {
        if (from[i] != TRANSPARENT_COLOR)
            to[i] = from[i];
    }
}

void copy_row_faded(const uint8_t* from, uint8_t* to, int count, Transparent transparent,
                    int level) {
    for (int i = 0; i < count; i++) {
        // Transparency is judged by the source colour, before fading.
        if (from[i] != TRANSPARENT_COLOR || transparent == Transparent::COPIED)
            to[i] = gr_faded_color(level, from[i]);
    }
}

void copy_region(Extent x, Extent y, const gr_bitmap& src, const gr_bitmap& dst,
                 Transparent transparent, std::span<const uint8_t> row_fade_levels = {}) {
    // Has to come first: pixel_at checks nothing, and neither do the row copies.
    x.cut_to(src.bm_w, dst.bm_w);
    y.cut_to(src.bm_h, dst.bm_h);
    if (x.length <= 0 || y.length <= 0)
        return;
    if (src.is_rle()) {
        gr_blit_rle(x, y, src, dst, transparent);
        return;
    }
    for (int i = 0; i < y.length; i++) {
        const int row = y.destination + i;
        const uint8_t* from = src.pixel_at(x.source, y.source + i);
        uint8_t* to = dst.pixel_at(x.destination, row);
        // Levels go by the row on the destination, not in the picture. Rows past the end of the
        // list are copied plain, and so is the whole region when the list is empty.
        if (row < std::ssize(row_fade_levels))
            copy_row_faded(from, to, x.length, transparent, row_fade_levels[row]);
        else
            copy_row(from, to, x.length, transparent);
    }
}

void draw_whole(int x, int y, const gr_bitmap& bm, Transparent transparent) {
    copy_region({0, x, bm.bm_w}, {0, y, bm.bm_h}, bm, gr_current_canvas->bitmap, transparent,
                gr_row_fade_levels);
}

}  // namespace

void gr_blit(int w, int h, int dx, int dy, int sx, int sy, const gr_bitmap& src,
             const gr_bitmap& dst) {
    copy_region({sx, dx, w}, {sy, dy, h}, src, dst, Transparent::COPIED);
}

void gr_blit_clipped(int w, int h, int dx, int dy, int sx, int sy, const gr_bitmap& src,
                     const gr_bitmap& dst) {
    Extent x = {sx, dx, w};
    Extent y = {sy, dy, h};
    x.slide_into(src.bm_w, dst.bm_w);
    y.slide_into(src.bm_h, dst.bm_h);
    // The extents already fit, so the cut in copy_region changes nothing; its test for an empty
    // region still matters.
    copy_region(x, y, src, dst, Transparent::COPIED);
}

void gr_blit_generic(int w, int h, int dx, int dy, int sx, int sy, const gr_bitmap& src,
                     const gr_bitmap& dst) {
    // gr_get_pixel cannot read RLE data. On this path the region is cut at the source's edges, so
    // nothing is drawn for what lies outside.
    if (src.is_rle()) {
        copy_region({sx, dx, w}, {sy, dy, h}, src, dst, Transparent::SKIPPED);
        return;
    }
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            const uint8_t color = gr_get_pixel(src, sx + x, sy + y);
            if (color != TRANSPARENT_COLOR)
                gr_bitmap_set_pixel(dst, dx + x, dy + y, color);
        }
    }
}

void gr_draw_bitmap(int x, int y, const gr_bitmap& bm) {
    draw_whole(x, y, bm, Transparent::COPIED);
}

void gr_draw_bitmap_masked(int x, int y, const gr_bitmap& bm) {
    draw_whole(x, y, bm, Transparent::SKIPPED);
}

void gr_draw_bitmap_unclipped(int x, int y, const gr_bitmap& bm) {
    // During a fade, plain bitmaps lose their transparent pixels here as in the masked form. RLE
    // bitmaps are not faded and are copied whole.
    const bool fading = !gr_row_fade_levels.empty() && !bm.is_rle();
    draw_whole(x, y, bm, fading ? Transparent::SKIPPED : Transparent::COPIED);
}

void gr_draw_bitmap_masked_unclipped(int x, int y, const gr_bitmap& bm) {
    gr_draw_bitmap_masked(x, y, bm);
}
