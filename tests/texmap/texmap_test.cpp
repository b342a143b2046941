/*
 * Tests the search for a polygon's top, the span routines of spans_k2.h and the drawing of whole
 * polygons. Spans are called with hand-made ends and steps where a single pixel must tell which
 * path was taken. Polygons go through Scene, whose fade table adds 4 a row, so a pixel's colour
 * gives away both texel and light.
 */
#include "texmap/common_tests.h"
#include "texmap/spans_k2.h"

namespace {

// At the nearest depth, u and v are 1/32 of the texel coordinates, and come back a trifle smaller.
constexpr fix NEAREST = 1 << 29;
// One texel is 2048 fix units here.
constexpr fix TEXEL = F1_0 / 32;

}  // namespace

TEST(TopVertex, SkipsAFlatTop) {
    const auto ends_of = [](std::vector<screen_point> corners) {
        for (screen_point& corner : corners)
            corner = {fix_from_int(corner.x), fix_from_int(corner.y)};
        return tmap_find_top_vertex(tmap_poly(corners));
    };
    EXPECT_EQ(ends_of({{2, 0}, {4, 3}, {0, 3}}), (PolygonTop{0, 2, 0, 1, 1}));
    // Corners 4, 0 and 1 share the top row. Corner 0 lies between the others and is skipped, so
    // the left side runs from 4 to 3 and the right side from 1 to 2.
    EXPECT_EQ(ends_of({{3, 1}, {6, 1}, {6, 5}, {0, 5}, {0, 1}}), (PolygonTop{4, 3, 1, 2, 2}));
    // All corners lie in one row, and the two sides start at its outer ends, 0 and 2.
    EXPECT_EQ(ends_of({{0, 1}, {3, 1}, {6, 1}}), (PolygonTop{0, 2, 2, 0, 0}));
}

TEST_F(Scene, OnlyALongRemainderAimsAtTheRightEnd) {
    // The right end is far from where the steps lead, which shows whether it was used.
    const auto last_pixel = [&](int pixels) {
        clear();
        // The count is one less than the pixels up to the right end. The half texels keep rounding
        // from changing the column.
        tmap_span_persp({.dest = canvas.bitmap.bm_data,
                         .count = pixels - 1,
                         .left = {TEXEL / 2, 0, NEAREST},
                         .step = {TEXEL, 0, 0},
                         .right = {50 * TEXEL + TEXEL / 2, 0, NEAREST}});
        EXPECT_EQ(pixel(pixels, 0), BLANK);
        return pixel(pixels - 1, 0);
    };
    // A count of 0 draws nothing.
    EXPECT_EQ(last_pixel(1), BLANK);
    // A span too short for a full run of 16 aims at the right end even with three pixels. The
    // steps alone would give texel 2.
    EXPECT_EQ(last_pixel(3), 50);
    EXPECT_EQ(last_pixel(16), 50);
    EXPECT_EQ(last_pixel(17), 16);
    // After a run of 16, five more pixels still follow the steps, to texel 20. With a sixth, the
    // remainder aims at the right end and shows 50.
    EXPECT_EQ(last_pixel(21), 20);
    EXPECT_EQ(last_pixel(22), 50);
}

TEST_F(Scene, AFallingUCarriesIntoV) {
    // v starts 4/1024 of a texel short of row 1 and gains 1/1024 with each carry.
    make_texels_hold_their_row();
    // The step of v is 0, so only carries out of u can move the row. Four of them make up the
    // shortfall, and pixel 4 is the first to show row 1.
    tmap_span_persp({.dest = canvas.bitmap.bm_data,
                     .count = 16,
                     .left = {40 * TEXEL, TEXEL - 7, NEAREST},
                     .step = {-TEXEL, 0, 0}});
    EXPECT_EQ(row(0, 0, 5), (Pixels{0, 0, 0, 0, 1, 1}));
}

TEST_F(Scene, OnlyTheRemainderMasksByTheLitColour) {
    // Texel 0 is opaque but now turns transparent when lit by row 0.
    gr_fade_table[0] = TRANSPARENT_COLOR;
    tmap_span_lit_persp_masked(
        {.dest = canvas.bitmap.bm_data, .count = 16, .left = {0, 0, NEAREST}});
    // Pixel 15 belongs to the run of 16, which looks at the texel alone and writes the lit colour.
    // Pixel 16 is the remainder, which checks the lit colour and leaves the pixel blank.
    EXPECT_EQ(row(0, 15, 16), (Pixels{TRANSPARENT_COLOR, BLANK}));
}

TEST_F(Scene, ASpanCutOnTheRightKeepsItsScale) {
    Tmap_clip_right = 7;
    draw_strip({0, 0, 0.5, 0}, {32, 0, 32.5, 0});
    // The strip still shows one texel a pixel. Aiming the far end at the cut would squeeze 32
    // texels into 8 pixels.
    EXPECT_EQ(row(1, 5, 8), (Pixels{5, 6, 7, BLANK}));
}

TEST_F(Scene, EdgesGoOnFromTheLimitedLight) {
    Tmap_interpolation = TMAP_LINEAR;
    draw({{0, 0, 0, 0, 1, 40}, {4, 0, 0, 0, 1, 40}, {4, 4, 0, 0, 1, 24}, {0, 4, 0, 0, 1, 24}});
    EXPECT_EQ(pixel(0, 0), 31 * 4);
    // Light falls from 40 to 24 over four rows, 4 a row. The edge starts at the limited 31, so row
    // 1 has 31 - 4 = 27, not 36.
    EXPECT_EQ(pixel(0, 1), 27 * 4);
}

TEST_F(Scene, AnEvenlyLitFaceIsLimitedToTheFadeTable) {
    Tmap_interpolation = TMAP_LINEAR;
    // Light above the table takes its last row, light below 0 takes row 0, and a fraction is
    // dropped. The texel is 0, so a pixel is simply 4 times the row.
    for (const auto& [light, fade_row] : {std::pair{40.0, 31}, {-3.0, 0}, {7.5, 7}}) {
        clear();
        draw({{0, 0, 0, 0, 1, light}, {4, 0, 0, 0, 1, light}, {4, 4, 0, 0, 1, light}});
        EXPECT_EQ(row(0, 0, 3), Pixels(4, fade_row * 4)) << light;
        EXPECT_EQ(pixel(3, 3), fade_row * 4) << light;
    }
}

TEST_F(Scene, LinearAndFlatHeedTheTopOfTheWindow) {
    Tmap_clip_top = 2;
    for (const int depth : {3, 5}) {
        clear();
        Current_segment_depth = depth;
        draw_strip({0, 0}, {1, 0});
        // Rows 0 and 1 lie above the window and stay blank at both depths.
        EXPECT_EQ(coverage(2, 3), "../../##/");
    }
}
