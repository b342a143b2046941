/*
 * Measures and draws text in a small test font, then checks the font table and the loader's
 * defences. The glyphs A, B and C are 2, 9 and 3 pixels wide in the proportional font and 4 rows
 * high, which explains most of the expected numbers. Control codes sit inside the text: 1 sets the
 * colour and 2 the line spacing, each taking the next byte, and 3 underlines the next character.
 */
#include "2d/font.h"

#include <gmock/gmock.h>

#include "2d/test_font.h"
#include "support/error_box.h"

namespace {

TEST_F(FontTest, MeasuresWidthsKerningLinesAndCodes) {
    load(FT_PROPORTIONAL | FT_KERNED);
    struct Case {
        std::string_view text;
        int w;
        int h;
    };
    // Kerning widens A before C from 2 to 5, so AC is 8 wide but CA is 5. A code swallows its
    // argument even when that is a newline, hence one line for the sixth text. In the seventh the
    // digit 3 adds three rows: 4 + 3 + 4 = 11.
    for (const Case& c : std::vector<Case>{{"", 0, 4},
                                           {"AB\nC", 11, 8},
                                           {"AC", 8, 4},
                                           {"CA", 5, 4},
                                           {"A C", 7, 4},
                                           {"\1\nB", 9, 4},
                                           {"\0023B\n", 9, 11},
                                           {"B\1", 9, 4},
                                           {"B\2", 9, 4}}) {
        const StringSize size = gr_get_string_size(c.text);
        EXPECT_EQ(std::pair(size.w, size.h), std::pair(c.w, c.h)) << c.text;
    }
}

TEST_F(FontTest, MonoTextIsDrawnWithOrWithoutBackgroundAndClipped) {
    load(FT_PROPORTIONAL | FT_KERNED);
    EXPECT_EQ(text_on(12, 2, 0, 0, "BA"), (Rows{"###########.", "#........#.."}));
    // The background fills the glyph cells but not the gap that kerning opens.
    EXPECT_EQ(text_on(9, 2, 0, 0, "AC", '-'), (Rows{"##...###.", "#-...#--."}));
    EXPECT_EQ(text_on(3, 2, -1, -3, "CC", '-'), (Rows{"--#", "..."}));
    // Each line is centred by its own width: A starts at column 3, CC at column 1.
    EXPECT_EQ(text_on(8, 5, GR_CENTERED, 0, "A\nCC"),
              (Rows{"...##...", "...#....", "...#....", "...#....", ".######."}));
}

TEST_F(FontTest, CodesChangeColourUnderlineAndLineSpacing) {
    load(0);
    EXPECT_EQ(text_on(12, 4, 0, 0, "A\1oB\3C"),
              (Rows{"####oooooooo", "#...o...o...", "#...o...oooo", "#...o...oooo"}));
    EXPECT_EQ(text_on(1, 7, 0, 0, "A\0022\nA"), (Rows{"#", "#", "#", "#", ".", ".", "#"}));
    // A code cut off by the end of the text, or a character that the font lacks, paints nothing.
    for (const char* text : {"A\1", "A\2", "A\3", "A&"})
        EXPECT_EQ(text_on(6, 1, 0, 0, text), Rows{"####.."});
    drawn(4, 4, [&] {
        gr_set_current_font(font);
        // A colour above 127 must survive the trip through char, and it stays set on the canvas
        // after the text.
        gr_printf(0, 0, "%c%cA", CC_COLOR, 200);
        EXPECT_EQ(gr_current_canvas->font_fg_color, 200);
    });
}

TEST_F(FontTest, ColourFontsFollowTheGamePalette) {
    load(FT_COLOR | FT_PROPORTIONAL);
    // Colour fonts paint no background, and code 3 leaves a gap of two columns instead of an
    // underline.
    EXPECT_EQ(text_on(8, 2, 0, 0, "A\3C", '-'), (Rows{"AA..CCC.", "A...C..."}));
    Palette palette = distinct_palette();
    // Swaps the three colour bytes of A and z, so that remapping must send the A pixels to index
    // z.
    std::swap_ranges(&palette[3 * 'A'], &palette[3 * 'B'], &palette[3 * 'z']);
    gr_copy_palette(gr_game_palette, palette);
    gr_remap_color_fonts();
    EXPECT_EQ(text_on(5, 2, 0, 0, "AC"), (Rows{"zzCCC", "z.C.."}));
}

TEST_F(FontTest, ClosingAFontMakesRoomForAnother) {
    test::write_file("test.fnt", font_file(0));
    std::vector<OwnedFont> fonts;
    for (int i = 0; i < MAX_OPEN_FONTS; i++)
        fonts.push_back(gr_load_font("test.fnt"));
    EXPECT_NE(test::fatal_message([] { return gr_load_font("test.fnt"); }), "");
    // Loading fails while the table is full; freeing one font from the middle is enough to load
    // again.
    gr_free_font(fonts[7]);
    EXPECT_NE(gr_load_font("test.fnt"), nullptr);
}

TEST_F(FontTest, ADamagedFileIsNotAFont) {
    // With all three flags the file has widths, kerning and a palette, so each of those parts can
    // be damaged.
    const Bytes good = font_file(FT_COLOR | FT_PROPORTIONAL | FT_KERNED);
    // The last byte before the palette ends the kerning list; overwriting it leaves the list
    // without an end.
    const int end_of_kerning = static_cast<int>(good.size() - sizeof(Palette)) - 1;
    std::vector<Bytes> files = {{}, Bytes(good.begin(), good.end() - 1)};
    for (const auto& [at, value] :
         std::vector<std::pair<int, uint8_t>>{{0, 'X'},
                                              {FONT_SIZE_FIELD, 20},
                                              {FONT_SIZE_FIELD + 3, 0x80},
                                              {FONT_HEIGHT_FIELD, 90},
                                              {FONT_MAXCHAR_FIELD, 0},
                                              {FONT_GLYPHS_FIELD + 3, 0xFF},
                                              {FONT_WIDTHS_FIELD + 1, 1},
                                              {FONT_KERNING_FIELD + 1, 1},
                                              {FONT_FIRST_WIDTH + 1, 0xFF},
                                              {end_of_kerning, 0}}) {
        files.push_back(good);
        files.back()[at] = value;
    }
    for (const Bytes& file : files) {
        test::write_file("bad.fnt", file);
        EXPECT_THAT(test::fatal_message([] { return gr_load_font("bad.fnt"); }),
                    testing::HasSubstr("File bad.fnt is not a font file"));
    }
    EXPECT_THAT(test::fatal_message([] { return gr_load_font("no.fnt"); }),
                testing::HasSubstr("Can't open font file no.fnt"));
}

}  // namespace
