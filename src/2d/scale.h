// The bitmap scaler, which draws sprites.
#pragma once

#include "2d/bitmap.h"
#include "vecmat/fix.h"

// In pixels of the current canvas.
struct ScaleRect {
    fix left = 0;
    fix top = 0;
    fix right = 0;
    fix bottom = 0;
};

// The first game's scaler does not mirror.
constexpr int SCALE_MIRROR_X = 1;
constexpr int SCALE_MIRROR_Y = 2;

// Stretches or shrinks a plain or RLE bitmap into the rectangle, clipped to the current canvas.
// TRANSPARENT_COLOR is skipped, except where the first game shrinks a plain bitmap.
void scale_bitmap(const gr_bitmap& bm, const ScaleRect& corners, int flags = 0);
