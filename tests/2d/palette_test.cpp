/*
 * Checks palette loading, brightness, fades, colour matching and bitmap remapping. The game
 * palette, the palette on show, the gamma and the cache of matched colours are global state that
 * the tests share. The fixture therefore starts each test faded to black, with gamma 0 and a
 * palette of distinct colours. Results are read either as colour indices or from entry 0 of the
 * frame that the window shows.
 */
#include "2d/palette.h"

#include <gmock/gmock.h>

#include "2d/pictures.h"
#include "2d/screen.h"
#include "misc/rand.h"
#include "support/platform.h"

namespace {

class PaletteTest : public test::InTempDir {
protected:
    PaletteTest() {
        gr_init(SM_320x200);
        gr_palette_clear();
        gr_palette_set_gamma(0);
        gr_copy_palette(gr_game_palette, distinct_palette());
    }

    // Reading back loses a little, so colours are compared as the window shows them.
    static uint32_t shown_color_0() { return test::current_frame().palette[0] & 0xFFFFFF; }
    // Widens 6-bit levels to 8 bits, rounding down: 63 gives 255 and 13 gives 52.
    static uint32_t rgb(int r, int g, int b) {
        return r * 255 / 63 << 16 | g * 255 / 63 << 8 | b * 255 / 63;
    }
};

TEST_F(PaletteTest, TheFileGivesPaletteAndFadeTable) {
    EXPECT_EQ(gr_closest_color(1, 0, 7), 1);
    // 768 palette bytes and 34 fade rows of 256 make 9472. Transparent pixels stay transparent
    // whatever the table says.
    test::write_file("a.256", Bytes(9472, 5));
    gr_load_palette_file("a.256");
    EXPECT_EQ(gr_game_palette[767], 5);
    EXPECT_EQ(gr_faded_color(33, 254), 5);
    EXPECT_EQ(gr_faded_color(33, TRANSPARENT_COLOR), TRANSPARENT_COLOR);
    // The same question gave 1 before the load, so loading must drop cached answers. All colours
    // are now equal and the lowest index wins.
    EXPECT_EQ(gr_closest_color(1, 0, 7), 0);

    EXPECT_THAT(test::fatal_message([] { gr_load_palette_file("no.256"); }),
                testing::HasSubstr("Can't open palette file <no.256>"));
}

TEST_F(PaletteTest, AShortFileIsRefusedAndChangesNothing) {
    test::write_file("a.256", Bytes(9472, 5));
    gr_load_palette_file("a.256");
    // At 768 bytes the palette is whole and the fade table absent, so nothing may be stored until
    // both have been read.
    for (const size_t size : {0, 7, 768, 9471}) {
        test::write_file("short.256", Bytes(size, 6));
        EXPECT_EQ(test::fatal_message([] { gr_load_palette_file("short.256"); }),
                  "\nError: File <short.256> is damaged: it ends too early.")
            << size;
        EXPECT_EQ(gr_game_palette[0], 5);
        EXPECT_EQ(gr_faded_color(0, 0), 5);
    }
}

TEST_F(PaletteTest, GammaAndFlashesAreAddedUnlessFadedOut) {
    gr_copy_palette(gr_game_palette, {62, 10, 0});
    gr_palette_set_gamma(3);
    // The screen is still faded out, so the flash does not show, and loading the palette discards
    // it.
    gr_palette_step(5, 5, 5);
    EXPECT_EQ(shown_color_0(), rgb(0, 0, 0));
    gr_palette_load(gr_game_palette);
    EXPECT_EQ(shown_color_0(), rgb(63, 13, 3));
    // A flash replaces the one before, and the sum is clamped to 0..63: 62 + 3 - 10 = 55, 10 + 3 +
    // 20 = 33, and 0 + 3 - 9 becomes 0.
    gr_palette_step(-10, 20, -9);
    EXPECT_EQ(shown_color_0(), rgb(55, 33, 0));
    gr_palette_step(0, 0, 0);
    EXPECT_EQ(shown_color_0(), rgb(63, 13, 3));
    gr_palette_set_gamma(12);
    EXPECT_EQ(gr_palette_get_gamma(), MAX_GAMMA);
    EXPECT_EQ(shown_color_0(), rgb(63, 18, 8));
}

TEST_F(PaletteTest, FadesShowOneFrameAStepAndRunOnlyOnce) {
    const Palette palette = {60, 10, 0};
    std::vector<uint32_t> seen;
    test::on_present([&] { seen.push_back(shown_color_0()); });
    const uint64_t start = test::clock_us();
    // Already black, so this shows no frame; nor does the second fade in below.
    gr_palette_fade_out(palette, 3);
    gr_palette_fade_in(palette, 3);
    gr_palette_fade_in(palette, 3);
    gr_palette_fade_out(palette, 2);
    test::on_present({});
    // Green rises by a third of 10 and is rounded down, so it ends at 9. Five frames have four
    // waits between them.
    EXPECT_THAT(seen, testing::ElementsAre(rgb(20, 3, 0), rgb(40, 6, 0), rgb(60, 9, 0),
                                           rgb(30, 5, 0), rgb(0, 0, 0)));
    EXPECT_GE(test::clock_us() - start, 4U * FRAME_PERIOD_70HZ_US);
}

TEST_F(PaletteTest, TheClosestColourIsTheLowestAndNeverATransparentOne) {
    Palette palette{};
    for (const int color : {7, 9})
        palette[3 * color] = 40;
    for (const int color : {254, 255})
        palette[3 * color + 1] = 63;
    gr_copy_palette(gr_game_palette, palette);
    EXPECT_EQ(gr_closest_color(35, 0, 0), 7);
    // 20 is equally far from 0 and 40, and the tie goes to index 0.
    EXPECT_EQ(gr_closest_color(20, 0, 0), 0);
    EXPECT_EQ(gr_closest_color(0, 63, 0), 0);
    // Five-bit red 11 is doubled to 22, nearer to 40 than to 0.
    EXPECT_EQ(gr_closest_color_15bit(11 << 10), 7);
    gr_palette_load(distinct_palette());
    EXPECT_EQ(gr_closest_color_current(2, 0, 14), 2);
}

TEST_F(PaletteTest, OnlyAMissInAFullCacheDrawsARandomNumber) {
    const auto draws = [](auto action) {
        // Copies the generator's state first: if the action drew a number, the copy and the shared
        // generator are out of step afterwards.
        RandomGenerator before = Shared_random;
        action();
        return before.next() != rand_next();
    };
    const auto ask_32_colors = [] {
        for (int i = 0; i < 32; i++)
            EXPECT_EQ(gr_closest_color(i, 0, i * 7 % 64), i);
    };
    EXPECT_FALSE(draws(ask_32_colors));
    EXPECT_FALSE(draws(ask_32_colors));
    EXPECT_TRUE(draws([] { gr_closest_color(63, 63, 63); }));
}

TEST_F(PaletteTest, RemappingFlagsOnlyTheSpecialColoursThatOccur) {
    Palette own = distinct_palette();
    std::swap_ranges(&own[3 * 'a'], &own[3 * 'b'], &own[3 * 'z']);
    const OwnedBitmap whole = picture({"a.a", "bca"});
    gr_bitmap left = gr_create_sub_bitmap(whole, 0, 0, 2, 2);
    // The part shares its pixels with the whole, so just its 2 x 2 corner changes. Neither q nor
    // 300 can match a pixel in it, hence no flags.
    gr_remap_bitmap(left, own, 'q', 300);
    EXPECT_EQ(rows_of(whole), (Rows{"z.a", "bca"}));
    EXPECT_EQ(left.bm_flags, 0);
    gr_remap_bitmap(left, gr_game_palette, 0, 'c');
    // Index 0 becomes transparent and c becomes 254. The literal is split because the hex escape
    // would take the a as another digit.
    EXPECT_EQ(rows_of(whole), (Rows{"z a",
                                    "b\xFE"
                                    "a"}));
    EXPECT_EQ(left.bm_flags, BM_FLAG_TRANSPARENT | BM_FLAG_SUPER_TRANSPARENT);
}

}  // namespace
