/*
 * Covers font, scaling and palette fade behaviour through the pixels and frames that result.
 */
#include <gtest/gtest.h>

#include "2d/draw.h"
#include "2d/scale.h"
#include "2d/screen.h"
#include "2d/test_font.h"
#include "support/frames.h"

namespace {

TEST_F(FontTest, AnAmpersandUnderlinesAndIsMeasuredButTakesNoRoom) {
    load(0);
    // The measured width counts all three characters, 3 * 4, yet 'B' is drawn at column 4, with
    // its underline in rows 2 and 3.
    EXPECT_EQ(gr_get_string_size("A&B").w, 12);
    EXPECT_EQ(text_on(9, 4, 0, 0, "A&B"),
              (Rows{"########.", "#...#....", "#...####.", "#...####."}));
}

TEST_F(FontTest, ControlBytesAreOnlyMissingCharacters) {
    load(FT_PROPORTIONAL);
    // The octal escape takes three digits, so this is byte 2 followed by '3'. The height stays
    // that of one line.
    EXPECT_EQ(gr_get_string_size("\0023").h, 4);
    EXPECT_EQ(text_on(9, 3, 0, 0, "\1A\3C"), (Rows{"..##..###", "..#...#..", "..#...#.."}));
}

TEST(Scale, NeverMirrorsAndMasksAPlainBitmapOnlyWhenStretching) {
    const OwnedBitmap bm = picture({"a c", "def"});
    const auto scaled = [](const gr_bitmap& source, fix right) {
        return drawn(5, 2, [&] {
            scale_bitmap(source, {0, 0, right, F1_0}, SCALE_MIRROR_X | SCALE_MIRROR_Y);
        });
    };
    // At its own size the plain bitmap copies its transparent pixel too, while the RLE form skips
    // it.
    EXPECT_EQ(scaled(bm, 2.0_fix), (Rows{"a c..", "def.."}));
    EXPECT_EQ(scaled(RlePicture(bm).bm, 2.0_fix), (Rows{"a.c..", "def.."}));
    EXPECT_EQ(scaled(bm, 4.0_fix), (Rows{"a..cc", "deeff"}));
    EXPECT_EQ(scaled(picture({"ab", "cd"}), 4.0_fix), (Rows{".....", "....."}));
}

TEST(Fade, ShowsTheCurrentCanvas) {
    gr_init(SM_320x400);
    // The page starts below the screen's first 400 rows, so a frame showing 7 must come from the
    // page.
    gr_canvas page = gr_create_sub_canvas(gr_current_screen.canvas, 0, 401, 320, 400);
    const CanvasScope scope(page);
    gr_clear_canvas(7);
    gr_palette_fade_in(distinct_palette(), 1);
    EXPECT_EQ(test::last_frame().index_at(319, 399), 7);
    gr_clear_canvas(8);
    gr_palette_fade_out(distinct_palette(), 1);
    EXPECT_EQ(test::last_frame().index_at(0, 0), 8);
}

}  // namespace
