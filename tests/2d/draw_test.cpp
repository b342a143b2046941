/*
 * Checks filled spans, outlines, disks and lines by drawing on a tiny canvas and comparing the
 * pixels. Coordinates outside the canvas are used on purpose, since the drawing calls clip for
 * themselves. Lines get a geometric check over all directions in a small square, exact pictures
 * for clipping and a long random run.
 */
#include "2d/draw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "2d/pictures.h"
#include "misc/rand.h"

namespace {

TEST(Fill, SpansAreOrderedAndClipped) {
    const Rows rows = drawn(6, 3, [] {
        // A span with its ends swapped is put in order, 4 to 2 filling columns 2 to 4. The
        // rectangle at the end has its top below its bottom and draws nothing.
        gr_fill_span(4, 2, 0);
        gr_fill_span(-5, 1, 1);
        gr_fill_span(6, 9, 2);
        gr_fill_span(-3, -1, 2);
        gr_fill_span(0, 5, 3);
        gr_fill_rect(0, 2, 5, 1);
    });
    EXPECT_EQ(rows, (Rows{"..###.", "##....", "......"}));
}

TEST(Fill, AFadeLevelDarkensInsteadOfPainting) {
    use_counting_fade_table();
    const Rows rows = drawn(2, 1, [] {
        gr_clear_canvas('a');
        // Below GR_FADE_LEVELS the fill ignores its colour and fades what is there: a goes up ten
        // letters to k. The level is global and must be put back.
        gr_fill_fade_level = 10;
        gr_clear_canvas(0);
        gr_fill_fade_level = GR_FADE_LEVELS;
    });
    EXPECT_EQ(rows, Rows{"kk"});
}

TEST(Outline, Boxes) {
    EXPECT_EQ(drawn(5, 3, [] { gr_draw_box(1, 0, 4, 2); }), (Rows{".####", ".#..#", ".####"}));
    // With top and bottom swapped the sides vanish and the corners with them, leaving columns 2
    // and 3.
    EXPECT_EQ(drawn(5, 3, [] { gr_draw_box(1, 2, 4, 0); }), (Rows{"..##.", ".....", "..##."}));
}

TEST(Outline, Disks) {
    // Radius 0 still gives one pixel. The return value is 1 when the disk lies wholly off the
    // canvas.
    EXPECT_EQ(drawn(3, 1, [] { gr_draw_disk(F1_0, 0, 0); }), Rows{".#."});
    EXPECT_EQ(drawn(7, 5, [] { EXPECT_EQ(gr_draw_disk(3.0_fix, 3.0_fix, 3.0_fix), 0); }),
              (Rows{"..###..", ".#####.", "#######", "#######", "#######"}));
    drawn(3, 3, [] { EXPECT_EQ(gr_draw_disk(-50.0_fix, 0, 10.0_fix), 1); });
}

TEST(Line, HasOnePixelPerStepWithinHalfAPixelOfTheTrueLine) {
    constexpr int R = 14;
    for (int dy = -R; dy <= R; dy++) {
        for (int dx = -R; dx <= R; dx++) {
            SCOPED_TRACE(testing::Message() << dx << ", " << dy);
            const Rows rows =
                drawn(2 * R + 1, 2 * R + 1, [&] { gr_draw_line_int(R, R, R + dx, R + dy); });
            const int length = std::max(std::abs(dx), std::abs(dy));
            int pixels = 0;
            for (int y = -R; y <= R; y++) {
                for (int x = -R; x <= R; x++) {
                    if (rows[R + y][R + x] != '#')
                        continue;
                    pixels++;
                    // Dividing by the longer side gives the offset along the shorter axis, at most
                    // one half. For dx 4, dy 2 the pixel 1, 1 gives 2 * 2 <= 4 and passes, while
                    // 1, 2 gives 12 and fails.
                    EXPECT_LE(2 * std::abs(x * dy - y * dx), length);
                }
            }
            EXPECT_EQ(pixels, length + 1);
        }
    }
}

TEST(Line, IsClippedToTheCanvas) {
    const Rows rows = drawn(5, 4, [] {
        EXPECT_EQ(gr_draw_line(-10.0_fix, 0, 1.0_fix, 0), LINE_CLIPPED);
        EXPECT_EQ(gr_draw_line(6.0_fix, -1.0_fix, 0, 5.0_fix), LINE_CLIPPED);
        EXPECT_EQ(gr_draw_line(0, 2.0_fix, 0, 3.0_fix), LINE_WHOLE);
        EXPECT_EQ(gr_draw_line(0, -1.0_fix, 4.0_fix, -2.0_fix), LINE_INVISIBLE);
        // The line's bounding box overlaps the canvas, but x + y is -7 all along it, so it passes
        // the corner by.
        EXPECT_EQ(gr_draw_line(-9.0_fix, 2.0_fix, 2.0_fix, -9.0_fix), LINE_INVISIBLE);
    });
    EXPECT_EQ(rows, (Rows{"##...", "....#", "#..#.", "#.#.."}));
}

TEST(Line, NeverLeavesTheCanvas) {
    RandomGenerator random;
    const auto anywhere = [&] {
        return (random.next() << 17 | random.next()) >> random.next() % 14;
    };
    const Rows rows = drawn(6, 5, [&] {
        gr_canvas inner = gr_create_sub_canvas(*gr_current_canvas, 1, 1, 4, 3);
        const CanvasScope scope(inner);
        for (int i = 0; i < 50000; i++)
            gr_draw_line(anywhere(), anywhere(), anywhere(), anywhere());
        // Painting the window afterwards hides the lines inside it, so a stray pixel would show in
        // the border.
        gr_clear_canvas('#');
    });
    EXPECT_EQ(rows, (Rows{"......", ".####.", ".####.", ".####.", "......"}));
}

}  // namespace
