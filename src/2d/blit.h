// Copying bitmaps, plain or RLE.
//
// Picture sizes come from data files, so even the unclipped routines stop at the bitmaps' edges.
#pragma once

#include <cstdint>
#include <span>

#include "2d/canvas.h"

// One fade level per row of the current canvas. While it is not empty, the gr_draw_bitmap family
// darkens plain bitmaps, and with them the glyphs of colour fonts.
inline std::span<const uint8_t> gr_row_fade_levels;

// Copies w x h pixels from (sx, sy) to (dx, dy), TRANSPARENT_COLOR included.
void gr_blit(int w, int h, int dx, int dy, int sx, int sy, const gr_bitmap& src,
             const gr_bitmap& dst);

// A region that starts outside keeps its size as far as it fits, where gr_blit would shorten it.
void gr_blit_clipped(int w, int h, int dx, int dy, int sx, int sy, const gr_bitmap& src,
                     const gr_bitmap& dst);

// Pixel by pixel, skipping TRANSPARENT_COLOR. What lies outside the source counts as colour 0.
void gr_blit_generic(int w, int h, int dx, int dy, int sx, int sy, const gr_bitmap& src,
                     const gr_bitmap& dst);

// Onto the current canvas. The masked forms skip TRANSPARENT_COLOR.
void gr_draw_bitmap(int x, int y, const gr_bitmap& bm);
void gr_draw_bitmap_masked(int x, int y, const gr_bitmap& bm);
void gr_draw_bitmap_unclipped(int x, int y, const gr_bitmap& bm);
void gr_draw_bitmap_masked_unclipped(int x, int y, const gr_bitmap& bm);
