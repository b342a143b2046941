// The pixel of a wall texture under a point.
#pragma once

#include <cstdint>

#include "2d/bitmap.h"
#include "2d/rle.h"
#include "world/segment.h"

// The texture repeats, and is turned by quarter turns. One without pixels is opaque.
inline bool texel_is_transparent(const gr_bitmap& texture, const uvl& at, int quarter_turns = 0) {
    if (texture.bm_w <= 0 || texture.bm_h <= 0)
        return false;
    const gr_bitmap& bm = texture.is_rle() ? rle_expand_cached(texture) : texture;
    const auto wrap = [](fix coordinate, int size) {
        return static_cast<int>(static_cast<uint32_t>(fix_to_int(coordinate * size)) % size);
    };
    const auto is_hole = [&](int x, int y) { return gr_get_pixel(bm, x, y) == TRANSPARENT_COLOR; };
    const int x = wrap(at.u, bm.bm_w);
    const int y = wrap(at.v, bm.bm_h);
    switch (quarter_turns) {
    case 1:
        return is_hole(bm.bm_w - y - 1, x);
    case 2:
        return is_hole(bm.bm_w - x - 1, bm.bm_h - y - 1);
    case 3:
        return is_hole(y, bm.bm_h - x - 1);
    default:
        return is_hole(x, y);
    }
}
