/*
 * Calls the span routines of spans_k1.h directly with hand-made u and z, or draws whole polygons
 * through Scene, and reads the pixels back. The expected numbers show where a span divides exactly
 * and where it follows a straight line between two divisions.
 */
#include "texmap/common_tests.h"
#include "texmap/spans_k1.h"

TEST_F(Scene, RunsBeginAtAnAlignedAddress) {
    // 1/z falls by two fifths over 16 pixels, so the true curve sags below a run's straight line.
    const auto draw_from = [&](int x, int pixels) {
        clear();
        tmap_span_perspective({.dest = canvas.bitmap.pixel_at(x, 0),
                               .pixels = pixels,
                               .left = {.z = 4000},
                               .step = {.u = 4800, .z = -100}});
        EXPECT_EQ(pixel(x + pixels, 0), BLANK);
        return row(0, x, x + 4);
    };
    // One run of 16 goes from 0 to 76800 / 2400 = 32, hence 2 texels a pixel.
    EXPECT_EQ(draw_from(0, 16), (Pixels{0, 2, 4, 6, 8}));
    // Three exact pixels reach an address divisible by 4. The run then goes from 3.9 to 43.4,
    // about 2.5 a pixel, so pixel 4 shows 6.
    EXPECT_EQ(draw_from(1, 19), (Pixels{0, 1, 2, 3, 6}));
    // Without a full run, pixel 4 shows 19200 / 3600 = 5.3.
    EXPECT_EQ(draw_from(0, 15), (Pixels{0, 1, 2, 3, 5}));  // a steep remainder is exact
}

TEST_F(Scene, AGentleRemainderIsAStraightLine) {
    tmap_span_perspective({.dest = canvas.bitmap.bm_data,
                           .pixels = 10,
                           .left = {.z = 1000},
                           .step = {.u = 5400, .z = -10}});
    // The line ends at 54000 / 900 = 60, so pixel 5 shows 30, where an exact division gives 28.
    EXPECT_EQ(row(0, 5, 10), (Pixels{30, 36, 42, 48, 54, BLANK}));
}

TEST_F(Scene, ASpanStopsWhereItsDivisorIsZero) {
    // A run of 16 is dropped whole if z is 0 at its end: from z = 32 the second run is lost.
    // Pixels outside runs go one by one, so 35 gives 16 + 16 + 3.
    const struct {
        int x, z, drawn;
    } cases[] = {{0, 0, 0}, {1, 2, 2}, {0, 16, 0}, {0, 32, 16}, {0, 35, 35}};
    for (const auto& c : cases) {
        clear();
        tmap_span_lit_perspective({.dest = canvas.bitmap.pixel_at(c.x, 0),
                                   .pixels = 40,
                                   .left = {.z = c.z},
                                   .step = {.z = -1}});
        EXPECT_EQ(std::ranges::count(memory, 0), c.drawn) << c.z;
    }
}

TEST_F(Scene, LinearAndFlatIgnoreTheTopAndLeftOfTheWindow) {
    Tmap_clip_top = 2;
    Tmap_clip_left = 5;
    // Depth 3 is drawn linearly, depth 5 flat.
    for (const int depth : {3, 5}) {
        clear();
        Current_segment_depth = depth;
        draw_strip({0, 0}, {1, 0});
        EXPECT_EQ(coverage(2, 3), "##/##/##/");
    }
    EXPECT_EQ(canvas.color, texture.bm_avg_color);
}

TEST_F(Scene, MethodThreeIsPerspectiveToo) {
    Tmap_interpolation = 3;
    draw_strip({0, 0, 0.5, 0, 1}, {64, 0, 32.5, 0, 3});
    // Halfway, u/z is 5.67 and 1/z is 0.67, which gives texel 8.5. A linear blend would show 16.
    EXPECT_EQ(pixel(32, 2), 8);
}
