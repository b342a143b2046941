// Hole masks: the windows of a cockpit picture, through which the 3D view is copied to the screen.
#pragma once

#include <vector>

#include "2d/bitmap.h"

// What lies beyond these is left out of a mask.
constexpr int MAX_WIDTH = 640;
constexpr int MAX_SCANLINES = 480;
constexpr int MAX_HOLES = 100;  // in one row

struct HoleBounds {
    int min_x = 0;
    int min_y = 0;
    int max_x = 0;
    int max_y = 0;
};

struct HoleMask {
    struct Run {
        int y;
        int start;
        int length;
    };
    std::vector<Run> runs;  // from the top row down
};

// The box round the TRANSPARENT_COLOR pixels. Without any, the minima are the last column and row
// and the maxima 0.
HoleBounds gr_find_hole_bounds(const gr_bitmap& mask);

// Records the TRANSPARENT_COLOR runs of a rectangle of the mask.
HoleMask gr_build_hole_mask(const gr_bitmap& mask, int x, int y, int w, int h);

// Copies only the holes. Row 0 of the source goes to the first row that has one; columns stay.
void gr_blit_holes(const gr_bitmap& src, const gr_bitmap& dst, const HoleMask& holes);
