/*
 * Moves the texture coordinates of wall sides whose base texture has a slide rate. The first
 * update after Slide_sides_valid is cleared gathers those sides into a bit mask per segment, so
 * that later frames skip the rest.
 */
#include "world/sliding_textures.h"

#include <array>

#include "data/tables.h"
#include "flow/clock.h"
#include "world/segment.h"

namespace {

constexpr fix SLIDE_RATE_UNIT = F1_0 / 256;  // texture widths a second
constexpr fix FURTHEST_SLIDE = 2.0_fix;

std::array<uint8_t, MAX_SEGMENTS> Slide_sides;  // a bit per side

void find_sliding_sides() {
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++) {
        Slide_sides[segnum] = 0;
        for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
            const tmap_info& texture = Tmap_info[side_of(segnum, sidenum).tmap_num];
            if (texture.slide_u != 0 || texture.slide_v != 0)
                Slide_sides[segnum] |= 1 << sidenum;
        }
    }
    Slide_sides_valid = true;
}

// The texture repeats, so moving all four corners back by its width changes nothing to the eye.
void slide(side& s, fix uvl::*coordinate, int rate) {
    // A rate of 64 moves the texture a quarter of its width each second.
    const fix distance = fix_mul(rate * SLIDE_RATE_UNIT, FrameTime);
    for (uvl& corner : s.uvls) {
        const fix position = corner.*coordinate += distance;
        if (position > FURTHEST_SLIDE || position < -FURTHEST_SLIDE) {
            // All four corners shift together, or the texture would be stretched: when one reaches
            // 2.1 it returns to 1.1 and the others also lose 1. Corners not yet moved still get
            // their distance afterwards.
            for (uvl& each : s.uvls)
                each.*coordinate += position > 0 ? -F1_0 : F1_0;
        }
    }
}

}  // namespace

void sliding_textures_update() {
    if (!Slide_sides_valid)
        find_sliding_sides();
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++) {
        // The loop ends once no higher bit is left, so a segment without sliding sides costs one
        // test.
        for (int sidenum = 0; Slide_sides[segnum] >> sidenum != 0; sidenum++) {
            if (!(Slide_sides[segnum] >> sidenum & 1))
                continue;
            side& s = side_of(segnum, sidenum);
            slide(s, &uvl::u, Tmap_info[s.tmap_num].slide_u);
            slide(s, &uvl::v, Tmap_info[s.tmap_num].slide_v);
        }
    }
}
