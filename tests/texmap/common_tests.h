// What both games' mappers must do. Each game's test program includes this once.
#pragma once

#include <cmath>
#include <random>

#include "texmap/scene.h"

TEST_F(Scene, CoversBothEdgesOfEveryRowAndOnlyClockwise) {
    for (const int depth : {3, 5}) {  // linear, flat
        clear();
        Current_segment_depth = depth;
        // A diamond five pixels wide: row 2 runs from x 0 to x 4 with both ends painted, and the
        // tips in rows 0 and 4 are single pixels.
        draw({{2, 0}, {4, 2}, {2, 4}, {0, 2}});
        EXPECT_EQ(coverage(6, 6), "..#.../.###../#####./.###../..#.../....../");
    }
    clear();
    // On a screen whose y grows downwards these corners run anticlockwise, so nothing may be
    // drawn.
    draw({{0, 0}, {0, 4}, {4, 4}, {4, 0}});
    EXPECT_EQ(coverage(5, 4), "...../...../...../...../");
}

TEST_F(Scene, ChoosesTheMethodByDepth) {
    // Half way across, a wall that recedes from 1 to 3 is a quarter of the way along.
    constexpr int PERSPECTIVE = 8;
    constexpr int LINEAR = 16;
    constexpr int FLAT = 100;
    // A fixed method overrides the depth, either transparency flag keeps depth 5 from going flat,
    // and 7, which is no method, draws nothing.
    const struct {
        int interpolation, depth;
        uint8_t flags;
        int expected;
    } cases[] = {{TMAP_BY_DEPTH, 2, 0, PERSPECTIVE},
                 {TMAP_BY_DEPTH, 3, 0, LINEAR},
                 {TMAP_BY_DEPTH, 4, 0, LINEAR},
                 {TMAP_BY_DEPTH, 5, 0, FLAT},
                 {TMAP_BY_DEPTH, 5, BM_FLAG_TRANSPARENT, LINEAR},
                 {TMAP_BY_DEPTH, 5, BM_FLAG_SUPER_TRANSPARENT, LINEAR},
                 {TMAP_LINEAR, 0, 0, LINEAR},
                 {TMAP_PERSPECTIVE, 4, 0, PERSPECTIVE},
                 {7, 0, 0, BLANK}};
    for (const auto& c : cases) {
        clear();
        Tmap_interpolation = c.interpolation;
        Current_segment_depth = c.depth;
        texture.bm_flags = c.flags;
        // The texture runs from 0.5 to 32.5. A quarter of the way is 8.5 and half is 16.5, so
        // texels 8 and 16 tell perspective from linear.
        draw_strip({0, 0, 0.5, 0, 1}, {64, 0, 32.5, 0, 3});
        EXPECT_EQ(pixel(32, 2), c.expected) << c.interpolation << " at depth " << c.depth;
    }
}

TEST_F(Scene, PerspectiveFollowsTheTrueCurveInBothCoordinates) {
    Lighting_on = 0;
    for (const bool along_v : {false, true}) {
        if (along_v)
            make_texels_hold_their_row();
        // Moves the span of 60 texels from one coordinate to the other, while the other stays at
        // 1.
        const double u = along_v ? 0 : 60;
        draw_strip({0, 0, 1, 1, 10}, {256, 0, 1 + u, 61 - u, 25});
        for (int x = 0; x <= 256; x++) {
            const double t = x / 256.0;
            // Interpolates along 1/z. At t = 0.5 the fraction is 0.02 / 0.07, about 0.286, so the
            // texel is near 18.1. Adding 0.5 compares the middle of the texel.
            EXPECT_NEAR(pixel(x, 1) + 0.5, 1 + 60 * (t / 25) / ((1 - t) / 10 + t / 25), 1.0) << x;
        }
    }
}

TEST_F(Scene, LinearTexturesWrapAndStartAfreshAtColumnZero) {
    Tmap_interpolation = TMAP_LINEAR;
    // One texel per pixel from -2: the first two wrap to 62 and 63.
    draw_strip({0, 0, -2, 0}, {4, 0, 2, 0});
    EXPECT_EQ(row(1, 0, 5), (Pixels{62, 63, 0, 1, 2, BLANK}));
    clear();
    // Column 0 lies six pixels along the edge, where the texture would be at 16, yet the row
    // begins with 10: the part cut off at the left is not skipped.
    draw_strip({-6, 0, 10, 0}, {2, 0, 18, 0});
    EXPECT_EQ(row(1, 0, 3), (Pixels{10, 11, 12, BLANK}));
    draw_strip({0, 0, 0, 0}, {512, 0, 128, 0});  // beyond the table of reciprocals
    // A quarter texel per pixel: column 395 is at 98.75, which wraps to 34, and column 396 at 99,
    // which wraps to 35.
    EXPECT_EQ(row(1, 395, 396), (Pixels{34, 35}));
}

TEST_F(Scene, LightsAndMasksInEveryMethod) {
    texels[2] = TRANSPARENT_COLOR;
    for (const int method : {TMAP_LINEAR, TMAP_PERSPECTIVE}) {
        Tmap_interpolation = method;
        const auto drawn_with = [&](uint8_t flags) {
            clear();
            texture.bm_flags = flags;
            // Light rises by 0.5 per pixel from 2.5, and a lit pixel is its texel plus 4 times the
            // whole level: 0 + 4*2 = 8, 1 + 4*3 = 13, 3 + 4*4 = 19. Texel 2 is the transparent
            // colour, which light leaves at 255.
            draw_strip({0, 0, 0.5, 0.5, 1, 2.5}, {32, 0, 32.5, 0.5, 1, 18.5});
            return row(2, 0, 3);
        };
        EXPECT_EQ(drawn_with(0), (Pixels{8, 13, 255, 19}));
        EXPECT_EQ(drawn_with(BM_FLAG_TRANSPARENT), (Pixels{8, 13, BLANK, 19}));
        EXPECT_EQ(drawn_with(BM_FLAG_NO_LIGHTING), (Pixels{0, 1, 255, 3}));
        EXPECT_EQ(drawn_with(BM_FLAG_NO_LIGHTING | BM_FLAG_TRANSPARENT), (Pixels{0, 1, BLANK, 3}));
    }
}

TEST_F(Scene, LightNeverLeavesTheFadeTable) {
    std::ranges::fill(texels, 0);
    for (const int method : {TMAP_LINEAR, TMAP_PERSPECTIVE}) {
        Tmap_interpolation = method;
        for (int width = 1; width < WIDTH; width++) {
            for (const double light : {0.003, 0.7, 99.0}) {
                // With all texels 0 a pixel is 4 times its level. Each width gives another slope
                // down to -5, so rounding that overshoots either end of the table would show as a
                // rise or as more than 31 * 4.
                draw_strip({0, 0, 0, 0, 1, light}, {1.0 * width, 0, 0, 0, 1, -5});
                const Pixels falling = row(1, 0, width);
                ASSERT_TRUE(std::ranges::is_sorted(falling, std::greater())) << width;
                ASSERT_LE(falling[0], 31 * 4);
            }
        }
    }
}

TEST_F(Scene, FlatFacesTakeTheMeanLight) {
    texture.bm_w = 32;  // not a size that can be mapped
    const struct {
        double light;
        int level;
    } cases[] = {{-40, 0}, {10, 5}, {200, 31}};
    // The mean is taken with the light of 1 at the other side, then cut to 0 to 31: -19.5 gives 0,
    // 5.5 gives 5 and 100.5 gives 31.
    for (const auto& c : cases) {
        draw_strip({0, 0, 0, 0, 1, c.light}, {4, 0, 0, 0, 1, 1});
        EXPECT_EQ(pixel(2, 2), 100 + 4 * c.level);
    }
}

TEST_F(Scene, FlatPolygonsPaintOrDarken) {
    const screen_point corners[] = {{0, 0}, {3.0_fix, 0}, {3.0_fix, 3.0_fix}, {0, 3.0_fix}};
    gr_set_color(7);
    tmap_flat_poly_callback(corners);
    gr_set_color(9);
    gr_fill_fade_level = 20;
    Tmap_clip_right = 1;
    tmap_flat_poly_callback(corners);
    // The second polygon darkens what is there, 7 + 4*20 = 87, and its own colour 9 does not
    // appear. The clip at column 1 leaves columns 2 and 3 as first painted.
    EXPECT_EQ(row(3, 0, 4), (Pixels{87, 87, 7, 7, BLANK}));
}

TEST_F(Scene, PerspectiveHeedsTheWindowButForItsLeftEdge) {
    Tmap_clip_left = 2;
    Tmap_clip_top = 1;
    Tmap_clip_right = 3;
    Tmap_clip_bottom = 2;
    draw_strip({0, 0, 0, 0, 0.001}, {1, 0, 0, 0, 1});
    EXPECT_EQ(coverage(5, 4), "...../...../...../...../");
    // The depth is raised in the points themselves, even though this strip lies left of the window
    // and draws nothing.
    EXPECT_EQ(points[0].p3_vec.z, MIN_TMAP_DEPTH);
    draw_strip({0, 0}, {8, 0});
    // Columns 0 and 1 are painted although the window starts at 2; the other three edges hold.
    EXPECT_EQ(coverage(5, 4), "...../####./####./...../");
}

TEST_F(Scene, NoPolygonWritesOutsideTheCanvas) {
    // The default seed repeats the same numbers in every run, so a failure can be reproduced.
    std::mt19937 random;
    const auto between = [&](double low, double high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    for (int i = 0; i < 6000; i++) {
        const double reach = i % 47 == 0 ? 32000 : 60;
        std::vector<Corner> corners(1 + random() % 29);
        for (Corner& c : corners)
            c = {between(-reach, WIDTH + reach), between(-reach, HEIGHT + reach),
                 between(-9000, 9000),           between(-9000, 9000),
                 std::exp(between(-9, 10)),      between(-90, 90)};
        // These remainders run through each pairing of six depths and eight flag values every 48
        // polygons, and the window edges below fall both inside and outside the canvas.
        Current_segment_depth = i % 6;
        texture.bm_flags = i / 6 % 8;
        Tmap_clip_top = i % 7 - 3;
        Tmap_clip_right = WIDTH + i % 5 - 2;
        Tmap_clip_bottom = HEIGHT + i % 11 - 5;
        draw(corners);
    }
    // One check at the end is enough, because nothing is cleared between polygons and a stray
    // write would remain in the margin.
    EXPECT_TRUE(margin_is_blank());
}
