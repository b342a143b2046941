/*
 * Times the first game's lit perspective span routine by filling a 640 x 480 screen with one span
 * a row, over a noise texture.
 */
#include "2d/bitmap.h"
#include "ratio.h"
#include "texmap/spans_k1.h"

namespace {

// A wall that fills the screen, twice as far away and much darker at its right end.
void draw_spans(benchmark::State& state) {
    constexpr auto WIDTH = SCREEN_640.width;
    constexpr fix NEAR = 1.0_fix;
    const std::vector<uint8_t> texture = noise_bytes(TEXTURE_PIXELS);
    std::vector<uint8_t> screen(WIDTH * SCREEN_640.height);
    // The span's arguments carry no texture, so this has to be set before the loop.
    Tmap_texture_pixels = texture.data();
    for (auto _ : state) {
        // The steps are the change over the full width divided by 640: l falls from 31 by 25 to
        // about 6, and z to about half of NEAR.
        for (int y = 0; y < SCREEN_640.height; y++)
            tmap_span_lit_perspective({.dest = &screen[y * WIDTH],
                                       .pixels = WIDTH,
                                       .left = {.v = y << 14, .z = NEAR, .l = 31.0_fix},
                                       .step = {.u = 96.0_fix / WIDTH,
                                                .v = 16.0_fix / WIDTH,
                                                .z = -NEAR / 2 / WIDTH,
                                                .l = -25.0_fix / WIDTH}});
        benchmark::ClobberMemory();
    }
}

const Ratio k1_span("k1_span", SCREEN_640, draw_spans);  // at most 2.2

}  // namespace
