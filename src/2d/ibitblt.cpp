/*
 * Finds the see-through pixels of a picture, stores them as horizontal runs, and copies just those
 * runs from one bitmap to another. The mask is unpacked a row at a time; once gr_build_hole_mask
 * has made the runs, gr_blit_holes no longer needs the picture.
 */
#include "2d/ibitblt.h"

#include <algorithm>
#include <cstdint>

#include "2d/blit.h"

namespace {

// Through the blitter, because a cockpit picture may be stored RLE.
std::vector<uint8_t> read_row(const gr_bitmap& mask, int y) {
    std::vector<uint8_t> row(mask.bm_w);
    gr_blit(mask.bm_w, 1, 0, 0, 0, y, mask, gr_create_bitmap_over(mask.bm_w, 1, row.data()));
    return row;
}

// Takes turns skipping painted pixels and measuring a hole; `end` is exclusive. A hole in columns
// 2 to 4 becomes start 2, length 3. Holes beyond MAX_HOLES are dropped.
void record_runs(HoleMask& holes, const std::vector<uint8_t>& row, int y, int x, int end) {
    for (int count = 0; count < MAX_HOLES; count++) {
        while (x < end && row[x] != TRANSPARENT_COLOR)
            x++;
        if (x >= end)
            return;
        const int start = x;
        while (x < end && row[x] == TRANSPARENT_COLOR)
            x++;
        holes.runs.push_back({y, start, x - start});
    }
}

}  // namespace

HoleBounds gr_find_hole_bounds(const gr_bitmap& mask) {
    // The minima start at the far corner and the maxima at 0, so the first hole pixel pulls in all
    // four.
    HoleBounds bounds = {.min_x = mask.bm_w - 1, .min_y = mask.bm_h - 1};
    for (int y = 0; y < mask.bm_h; y++) {
        const std::vector<uint8_t> row = read_row(mask, y);
        for (int x = 0; x < mask.bm_w; x++) {
            if (row[x] == TRANSPARENT_COLOR)
                bounds = {std::min(bounds.min_x, x), std::min(bounds.min_y, y),
                          std::max(bounds.max_x, x), std::max(bounds.max_y, y)};
        }
    }
    return bounds;
}

HoleMask gr_build_hole_mask(const gr_bitmap& mask, int x, int y, int w, int h) {
    // Taken from the x asked for, before it is raised to 0: x -5 with w 20 leaves columns 0 to 14.
    const int end_x = std::min({x + w, mask.bm_w, MAX_WIDTH});
    const int end_y = std::min({y + h, mask.bm_h, MAX_SCANLINES});
    HoleMask holes;
    for (int row = std::max(y, 0); row < end_y; row++)
        record_runs(holes, read_row(mask, row), row, std::max(x, 0), end_x);
    return holes;
}

void gr_blit_holes(const gr_bitmap& src, const gr_bitmap& dst, const HoleMask& holes) {
    // If the first run is in row 40, one in row 43 reads source row 3. Without runs, front() is
    // never reached.
    for (const HoleMask::Run& run : holes.runs)
        gr_blit(run.length, 1, run.start, run.y, run.start, run.y - holes.runs.front().y, src, dst);
}
