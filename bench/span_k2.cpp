/*
 * Times the second game's lit perspective span routine by filling a 640 x 480 screen with one span
 * a row, over a noise texture.
 */
#include "2d/bitmap.h"
#include "ratio.h"
#include "texmap/spans_k2.h"

namespace {

// A wall that fills the screen, twice as far away and much darker at its right end.
void draw_spans(benchmark::State& state) {
    constexpr auto WIDTH = SCREEN_640.width;
    constexpr fix NEAR = 1 << 29;
    const std::vector<uint8_t> texture = noise_bytes(TEXTURE_PIXELS);
    std::vector<uint8_t> screen(WIDTH * SCREEN_640.height);
    Tmap_texture_pixels = texture.data();
    for (auto _ : state) {
        for (int y = 0; y < SCREEN_640.height; y++) {
            const fix v = y << 9;
            // The right end must agree with the left end plus 640 steps, apart from rounding. The
            // light starts at 31 * 256 = 7936 and loses 10 a pixel: after 639 steps it is 1546,
            // about 6 * 256.
            tmap_span_lit_persp({.dest = &screen[y * WIDTH],
                                 .count = WIDTH - 1,
                                 .left = {0, v, NEAR},
                                 .step = {3.0_fix / WIDTH, 0.5_fix / WIDTH, -NEAR / 2 / WIDTH},
                                 .right = {3.0_fix, v + 0.5_fix, NEAR / 2},
                                 .light = 31 << 8,
                                 .light_step = -10});
        }
        benchmark::ClobberMemory();
    }
}

const Ratio k2_span("k2_span", SCREEN_640, draw_spans);  // at most 1.4

}  // namespace
