/*
 * Draws small letter pictures onto blank bitmaps and compares the result row by row, one character
 * to a pixel. In the expected rows a dot is a pixel left untouched and a space a transparent one,
 * so a plain copy and a masked draw differ where the picture has spaces. Later tests turn the
 * transparent parts of a cockpit picture into runs and blit a view through them, then merge a
 * texture with turned overlays. The row fade levels are global, so the test that sets them must
 * empty them again.
 */
#include "2d/blit.h"

#include <gtest/gtest.h>

#include "2d/ibitblt.h"
#include "2d/overlay.h"
#include "2d/pictures.h"

namespace {

TEST(Blit, PlainAndRleBitmapsAreClippedAndMaskedAlike) {
    struct Case {
        int x;
        int y;
        Rows copied;
        Rows masked;
    };
    // At -1, -1 the lower right 2 x 2 pixels land in the corner: the copy gives " f..", the masked
    // draw ".f..".
    const std::vector<Case> cases = {
        {0, 0, {"abc.", "d f."}, {"abc.", "d.f."}}, {-1, -1, {" f..", "hi.."}, {".f..", "hi.."}},
        {2, 1, {"....", "..ab"}, {"....", "..ab"}}, {-3, 0, {"....", "...."}, {"....", "...."}},
        {0, 2, {"....", "...."}, {"....", "...."}},
    };
    const OwnedBitmap plain = picture({"abc", "d f", "ghi"});
    const RlePicture rle(plain);
    const RlePicture big(plain, true);
    for (const gr_bitmap& bm : std::initializer_list<gr_bitmap>{plain, rle.bm, big.bm}) {
        for (const Case& c : cases) {
            EXPECT_EQ(drawn(4, 2, [&] { gr_draw_bitmap(c.x, c.y, bm); }), c.copied);
            EXPECT_EQ(drawn(4, 2, [&] { gr_draw_bitmap_unclipped(c.x, c.y, bm); }), c.copied);
            EXPECT_EQ(drawn(4, 2, [&] { gr_draw_bitmap_masked(c.x, c.y, bm); }), c.masked);
            const OwnedBitmap dst = gr_create_bitmap(4, 2);
            gr_blit_generic(3, 3, c.x, c.y, 0, 0, bm, dst);
            EXPECT_EQ(rows_of(dst), c.masked);
        }
    }
}

TEST(Blit, RowFadesFollowTheDestinationRowOfPlainBitmaps) {
    use_counting_fade_table();
    const Bytes levels = {0, 1, 2};
    gr_row_fade_levels = levels;
    const OwnedBitmap bm = picture({"a ", "aa"});
    // The level goes by the canvas row, not the bitmap row: drawn from row 1, the first a gets
    // level 1 and becomes b, the next row gets level 2 and becomes c. While levels are set, the
    // plain copy leaves the space unpainted too.
    const Rows faded = {"..", "b.", "cc"};
    EXPECT_EQ(drawn(2, 3, [&] { gr_draw_bitmap_masked(0, 1, bm); }), faded);
    EXPECT_EQ(drawn(2, 3, [&] { gr_draw_bitmap_masked_unclipped(0, 1, bm); }), faded);
    EXPECT_EQ(drawn(2, 3, [&] { gr_draw_bitmap_unclipped(0, 1, bm); }), faded);
    // Run-length coded bitmaps ignore the levels.
    EXPECT_EQ(drawn(2, 3, [&] { gr_draw_bitmap_masked(0, 1, RlePicture(bm).bm); }),
              (Rows{"..", "a.", "aa"}));
    gr_row_fade_levels = {};
}

TEST(Blit, TheClippedFormMovesItsStartInAndKeepsItsWidth) {
    struct Case {
        int w;
        int dx;
        int sx;
        std::string row;
    };
    const OwnedBitmap src = picture({"abcdef"});
    // A negative start moves both starts in by the same amount. With width 2 at -1 the source
    // begins at b and still gives two pixels, bc. With width 9 at -2 just cde is expected, and
    // nothing at -5.
    for (const Case& c : std::vector<Case>{{2, -1, 0, "bc..."},
                                           {9, -2, 0, "cde.."},
                                           {2, 0, -2, "..ab."},
                                           {9, 3, 1, "...bc"},
                                           {9, 0, 4, "ef..."},
                                           {9, -5, 0, "....."}}) {
        const OwnedBitmap dst = gr_create_bitmap(5, 1);
        gr_blit_clipped(c.w, 1, c.dx, 0, c.sx, 0, src, dst);
        EXPECT_EQ(rows_of(dst), Rows{c.row});
    }
}

TEST(HoleMask, TheViewShowsOnlyThroughTheHoles) {
    const OwnedBitmap cockpit = picture({"######", "#  #  ", "######", "## ###"});
    const HoleBounds bounds = gr_find_hole_bounds(cockpit);
    EXPECT_EQ((std::array{bounds.min_x, bounds.min_y, bounds.max_x, bounds.max_y}),
              (std::array{1, 1, 5, 3}));

    // The right limit is exclusive, so the hole in column 5 is left out; a bottom limit of 9 on a
    // picture of 4 rows is accepted.
    const HoleMask holes = gr_build_hole_mask(cockpit, 0, 0, 5, 9);
    const OwnedBitmap view = picture({"abcdef", "ghijkl", "mnopqr", "stuvwx"});
    const OwnedBitmap screen = gr_create_bitmap(6, 4);
    gr_blit_holes(view, screen, holes);
    // The view sits one row lower on the screen: row 1, the first with holes, shows b, c and e
    // from view row 0.
    EXPECT_EQ(rows_of(screen), (Rows{"......", ".bc.e.", "......", "..o..."}));

    const OwnedBitmap small = gr_create_bitmap(2, 2);
    gr_blit_holes(view, small, gr_build_hole_mask(view, 0, 0, 6, 4));
    EXPECT_EQ(rows_of(small), (Rows{"..", ".."}));
    gr_blit_holes(view, small, holes);
    EXPECT_EQ(rows_of(small), (Rows{"..", ".b"}));
}

TEST(HoleMask, StopsAtItsLimits) {
    std::string comb;
    for (int i = 0; i < 150; i++)
        comb += " #";
    // Each of the 500 rows offers 150 holes one pixel wide.
    const HoleMask holes = gr_build_hole_mask(picture(Rows(500, comb)), 0, 0, 300, 500);
    EXPECT_EQ(std::ssize(holes.runs), MAX_HOLES * MAX_SCANLINES);
}

TEST(Overlay, RotationsTurnAPixelRoundTheTexture) {
    const Bytes base(TEXTURE_PIXELS, 1);
    Bytes overlay(TEXTURE_PIXELS, TRANSPARENT_COLOR);
    overlay[2 * TEXTURE_SIZE + 5] = 9;
    struct Case {
        decltype(&texmerge_rotate_0) merge;
        int x;
        int y;
    };
    // The pixel at 5, 2 goes from top left to bottom left, bottom right and top right. One turn
    // maps x, y to y, 63 - x, which gives 2, 58.
    for (const Case c : {Case{texmerge_rotate_0, 5, 2}, Case{texmerge_rotate_1, 2, 58},
                         Case{texmerge_rotate_2, 58, 61}, Case{texmerge_rotate_3, 61, 5}}) {
        Bytes merged(TEXTURE_PIXELS);
        c.merge(base.data(), overlay.data(), merged.data());
        Bytes expected = base;
        expected[c.y * TEXTURE_SIZE + c.x] = 9;
        EXPECT_EQ(merged, expected);
    }
}

}  // namespace
