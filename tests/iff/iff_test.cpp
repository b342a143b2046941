/*
 * Checks the picture reader in two ways: against files written by Netpbm, and against small files
 * put together by hand whose pixels can be worked out on paper. The hand-made ones cover padding,
 * masks, packed runs, deltas and palettes, and then damage, where each file has to give its own
 * error code and leave no bitmap.
 */
#include "iff/iff.h"

#include <gtest/gtest.h>

#include "2d/netpbm.h"
#include "iff/iff_files.h"

namespace {

TEST_F(Iff, ReadsWhatNetpbmWrites) {
    for (const std::string options : {"-compress", "-nocompress"}) {
        // Rows of 77 and 21 pixels do not end on a 16-bit boundary, as rows of 320 do, and five
        // colours need only three planes.
        for (const auto& [w, colors] : {std::pair{320, 256}, {77, 256}, {21, 5}}) {
            SCOPED_TRACE(options + " " + std::to_string(w));
            const std::string ppm = as_ppm(streaky_picture(w, 40, colors), distinct_palette());
            test::write_file("in.ppm", ppm);
            ASSERT_TRUE(
                run_converter("ppmtoilbm -quiet -maxplanes 8 " + options + " in.ppm > theirs.bbm"));
            ASSERT_EQ(read(test::read_file("theirs.bbm")), IFF_NO_ERROR);
            // Compared inside EXPECT_TRUE so that a mismatch does not print two whole pictures.
            EXPECT_TRUE(as_ppm(bm, palette) == ppm);
        }
    }
}

TEST_F(Iff, PaddingMasksRunsAndDeltas) {
    // PBM rows are padded to an even length, so each row of three is followed by a zero.
    const Bytes padded = chunk("BODY", {'a', 'b', 'c', 0, 'd', 'e', 'f', 0});
    // 0xFE repeats the next byte three times, 0x80 does nothing, and 2 copies three bytes. The
    // runs of 1 are mask rows, which must be dropped.
    const Bytes masked_runs = chunk("BODY", {0xFE, 'a', 0xFE, 1, 0x80, 2, 'd', 'e', 'f', 0xFE, 1});
    // After four bytes each row begins with its number of steps. The first row skips one pixel
    // (129) and copies three bytes, the z falling into the padding, so abc becomes axy. The second
    // writes r twice and skips one, so def becomes rrf.
    const Bytes delta = chunk("DLTA", {0, 0, 0, 0, 2, 129, 3, 'x', 'y', 'z', 2, 0, 2, 'r', 129});
    // 0xA0 is 101 in its top three bits and 0x40 is 010; the 0xFF pairs between them are mask
    // rows.
    const Bytes masked_plane = chunk("BODY", {0xA0, 0, 0xFF, 0xFF, 0x40, 0, 0xFF, 0xFF});
    const std::vector<std::pair<Bytes, Rows>> cases = {
        {form("PBM ", {header(3, 2), chunk("TINY", {1}), padded}), {"abc", "def"}},
        {form("PBM ", {header(3, 2, 8, 1, 1), masked_runs}), {"aaa", "def"}},
        {form("PBM ", {header(3, 2), padded, delta}), {"axy", "rrf"}},
        {form("ILBM", {header(3, 2, 1, 1), masked_plane}), {"\1.\1", ".\1."}},
    };
    for (const auto& [file, rows] : cases) {
        EXPECT_EQ(read(file), IFF_NO_ERROR);
        EXPECT_EQ(rows_of(bm), rows);
    }
    // Eleven bytes for a row of two: these nine extra ones are no error.
    EXPECT_EQ(read_with_leftover(false, 9), IFF_NO_ERROR);
}

TEST_F(Iff, ALongPaletteIsCutAndColoursCanBe15Bit) {
    Bytes colors(300 * 3, 252);
    // Entry 1 becomes 8, 16, 252 while the rest stay at 252. The body then uses entries 1 and 255.
    colors[3] = 8;
    colors[4] = 16;
    ASSERT_EQ(read(form("PBM ", {header(2, 1), chunk("CMAP", colors), chunk("BODY", {1, 255})}),
                   BM_RGB15),
              IFF_NO_ERROR);
    // Palette values are scaled from 8 bits to 6, and 252 / 4 is 63.
    EXPECT_EQ(palette.back(), 63);
    EXPECT_EQ(bm.bm_rowsize, 4);
    // In five bits a channel, entry 1 is 1, 2, 31, which makes 0x045F, and entry 255 is 0x7FFF.
    // Both are stored low byte first.
    EXPECT_EQ(Bytes(bm.bm_data, bm.bm_data + 4), (Bytes{0x5F, 0x04, 0xFF, 0x7F}));
}

TEST_F(Iff, DamageGivesItsError) {
    const Bytes packed = header(2, 1, 8, 0, 1);
    // With packed rows of two pixels, 0xFE overruns the row with a run of three, and a count of 1
    // promises two bytes where one is left. The last case claims nine bytes and has none.
    const std::vector<std::pair<Bytes, IffError>> cases = {
        {chunk("LIST", {}), IFF_NOT_IFF},
        {form("ANIM", {}), IFF_FORM_IS_ANIM},
        {form("8SVX", {}), IFF_UNKNOWN_FORM},
        {form("ILBM", {header(2, 1, 8, 3)}), IFF_UNKNOWN_MASK},
        {form("ILBM", {header(2, 1), header(2, 2)}), IFF_SIZE_MISMATCH},
        {form("ILBM", {}), IFF_CORRUPT},
        {form("ILBM", {header(2, 1, 9)}), IFF_CORRUPT},
        {form("ILBM", {header(255, 255)}), IFF_CORRUPT},
        {form("PBM ", {chunk("BODY", {1, 2}), header(2, 1)}), IFF_CORRUPT},
        {form("PBM ", {header(2, 2), chunk("BODY", {1, 2})}), IFF_CORRUPT},
        {form("PBM ", {packed, chunk("BODY", {0xFE, 1})}), IFF_CORRUPT},
        {form("PBM ", {packed, chunk("BODY", {1, 1})}), IFF_CORRUPT},
        {form("PBM ", {packed, chunk("ANHD", {})}), IFF_CORRUPT},
        {form("PBM ", {packed, chunk("DLTA", {0, 0, 0, 0, 1, 132})}), IFF_CORRUPT},
        {form("PBM ", {packed, chunk("DLTA", {0, 0, 0, 0, 1, 130, 0, 0})}), IFF_CORRUPT},
        {form("PBM ", {packed, {'B', 'O', 'D', 'Y', 0, 0, 0, 9}}), IFF_CORRUPT},
    };
    for (size_t i = 0; i < cases.size(); i++) {
        EXPECT_EQ(read(cases[i].first), cases[i].second) << "case " << i;
        // The same bm serves all the cases, so every failure has to leave it empty.
        EXPECT_FALSE(bm);
    }
    EXPECT_EQ(iff_read_bitmap("missing.bbm", bm, BM_LINEAR, nullptr), IFF_NO_FILE);
    EXPECT_STREQ(iff_error_text(IFF_CORRUPT), "Bad data in file.");
    EXPECT_STREQ(iff_error_text(IFF_SIZE_MISMATCH), "");
}

}  // namespace
