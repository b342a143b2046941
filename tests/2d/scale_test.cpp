/*
 * Draws scaled pictures onto small canvases and compares every pixel, first for chosen rectangles
 * and then for random ones against a simple model of the result.
 */
#include "2d/scale.h"

#include <gtest/gtest.h>

#include "2d/pictures.h"
#include "misc/rand.h"

namespace {

TEST(Scale, StretchesShrinksMirrorsAndClips) {
    // Corners are inclusive: 0 to 7.0 covers eight columns, so each of four source pixels is
    // doubled, and a transparent one leaves the canvas at '.'. From 7.5 on, clipping leaves only
    // column 7, and a single column draws nothing.
    struct Case {
        ScaleRect corners;
        int flags;
        Rows expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 7.0_fix, 1.0_fix}, 0, {"aa..ccdd", "eeffgghh"}},
        {{0, 0, 6.0_fix, 1.0_fix}, SCALE_MIRROR_X, {"dcc..aa.", "hggffee."}},
        {{0, 0, 3.0_fix, 1.0_fix}, 0, {"a.cd....", "efgh...."}},
        {{0, 0, 3.0_fix, 1.0_fix}, SCALE_MIRROR_X, {"dc.a....", "hgfe...."}},
        {{0, 0, 3.0_fix, 1.0_fix}, SCALE_MIRROR_Y, {"a.cd....", "a.cd...."}},
        {{1.0_fix, 0, 2.0_fix, 1.0_fix}, 0, {".ad.....", ".eh....."}},
        {{-7.0_fix, 0, 3.5_fix, 1.0_fix}, 0, {"ccdd....", "gghh...."}},
        {{0, 1.0_fix, 7.0_fix, 1.0_fix}, 0, {"........", "........"}},
        {{7.5_fix, 0, 20.0_fix, 1.0_fix}, 0, {"........", "........"}},
    };
    const OwnedBitmap plain = picture({"a cd", "efgh"});
    const RlePicture rle(plain);
    for (const Case& c : cases) {
        EXPECT_EQ(drawn(8, 2, [&] { scale_bitmap(plain, c.corners, c.flags); }), c.expected);
        EXPECT_EQ(drawn(8, 2, [&] { scale_bitmap(rle.bm, c.corners, c.flags); }), c.expected);
    }
}

TEST(Scale, MirroringTopToBottomReadsTheRowsUpward) {
    // Four different rows show the order, which two could not: the result takes source rows 2, 1,
    // 0 and 0.
    const OwnedBitmap bm = picture({"aa", "bb", "cc", "dd"});
    EXPECT_EQ(drawn(2, 4,
                    [&] {
                        scale_bitmap(bm, {0, 0, F1_0, 3.0_fix}, SCALE_MIRROR_Y);
                    }),
              (Rows{"cc", "bb", "aa", "aa"}));
}

TEST(Scale, FillsExactlyItsRectangleAndReadsOnlyItsBitmap) {
    constexpr int SIZE = 24;
    const OwnedBitmap surrounded = picture(Rows(SIZE, std::string(SIZE, '!')));
    RandomGenerator random;
    const auto position = [&] { return (random.next() - 8000) * 100; };
    for (int i = 0; i < 3000; i++) {
        // The bitmap covers at most rows and columns 1 to 20 of 24, so '!' borders it on all sides
        // and any pixel read from outside shows up.
        const gr_bitmap bm =
            gr_create_sub_bitmap(surrounded, 1, 1, 1 + random.next() % 20, 1 + random.next() % 20);
        // This also wipes the '#' left by the previous, perhaps larger, bitmap.
        std::ranges::fill_n(surrounded.bm_data, SIZE * SIZE, '!');
        for (int y = 0; y < bm.bm_h; y++)
            std::ranges::fill(bm.row(y), '#');

        const ScaleRect r = {position(), position(), position(), position()};
        const int x0 = std::max(fix_to_int(r.left), 0);
        const int y0 = std::max(fix_to_int(r.top), 0);
        const int x1 = std::min(fix_to_int(r.right), SIZE - 1);
        const int y1 = std::min(fix_to_int(r.bottom), SIZE - 1);
        Rows expected(SIZE, std::string(SIZE, '.'));
        // Reversed corners, or fewer than two rows or columns after clipping, leave the canvas
        // empty.
        for (int y = y0; x0 < x1 && y0 < y1 && y <= y1; y++)
            std::fill(&expected[y][x0], &expected[y][x1] + 1, '#');
        ASSERT_EQ(drawn(SIZE, SIZE, [&] { scale_bitmap(bm, r, i % 4); }), expected);
    }
}

}  // namespace
