/*
 * Checks the PCX reader and writer against the netpbm converters, then against files with single
 * bytes changed or the end cut off. Pictures are written to a temporary directory, read back
 * whole, altered in memory and written again. The damage tests give the reader a bitmap that
 * already has a size, which the file must fit, while the first test lets it create one.
 */
#include "2d/pcx.h"

#include <gtest/gtest.h>

#include "2d/netpbm.h"
#include "2d/pictures.h"
#include "support/temp_dir.h"

namespace {

using Pcx = test::InTempDir;

constexpr int HEADER_SIZE = 128;

TEST_F(Pcx, ReadsWhatNetpbmWritesAndTheOtherWayRound) {
    for (const int w : {320, 77}) {
        const OwnedBitmap original = streaky_picture(w, 40, 256);
        const std::string ppm = as_ppm(original, distinct_palette());
        test::write_file("in.ppm", ppm);
        ASSERT_TRUE(run_converter("ppmtopcx -quiet -8bit in.ppm > theirs.pcx"));
        OwnedBitmap bm;
        Palette palette{};
        ASSERT_EQ(pcx_read_bitmap("theirs.pcx", bm, &palette), PCX_ERROR_NONE);
        // Compares colours rather than indices, because the converter may order its palette
        // differently.
        EXPECT_TRUE(as_ppm(bm, palette) == ppm);

        ASSERT_EQ(pcx_write_bitmap("ours.pcx", original, distinct_palette()), PCX_ERROR_NONE);
        ASSERT_TRUE(run_converter("pcxtoppm ours.pcx > out.ppm"));
        EXPECT_TRUE(test::read_text_file("out.ppm") == ppm);
    }
}

TEST_F(Pcx, LongRunsAreSplitWhenWrittenAndCutAtTheRowWhenRead) {
    ASSERT_EQ(pcx_write_bitmap("a.pcx", picture({std::string(100, 'p')}), {}), PCX_ERROR_NONE);
    Bytes file = test::read_file("a.pcx");
    // A run holds at most 63 pixels, so 100 is split into 63 and 37: 0xC0 + 63 is 0xFF and 0xC0 +
    // 37 is 0xE5. The 12 marks the palette.
    EXPECT_EQ(Bytes(&file[HEADER_SIZE], &file[HEADER_SIZE + 5]), (Bytes{0xFF, 'p', 0xE5, 'p', 12}));

    // The second run now claims 63 pixels, 126 in all. The 26 too many are dropped instead of
    // spilling over the edge or into the next row, and without a marker the caller's palette is
    // left as it was.
    file[HEADER_SIZE + 2] = 0xFF;
    file[HEADER_SIZE + 4] = 0;  // no palette marker
    test::write_file("a.pcx", file);
    OwnedBitmap larger = gr_create_bitmap(102, 2);
    Palette palette = distinct_palette();
    ASSERT_EQ(pcx_read_bitmap("a.pcx", larger, &palette), PCX_ERROR_NONE);
    EXPECT_EQ(rows_of(larger), (Rows{std::string(100, 'p') + "..", std::string(102, '.')}));
    EXPECT_EQ(palette, distinct_palette());
}

TEST_F(Pcx, DamageGivesItsError) {
    ASSERT_EQ(pcx_write_bitmap("a.pcx", picture({"abc", "def"}), {}), PCX_ERROR_NONE);
    const Bytes good = test::read_file("a.pcx");
    const auto changed = [&](int at, uint8_t value) {
        Bytes file = good;
        file[at] = value;
        return file;
    };
    // The six letters are stored as one byte each, so a cut after 5 loses a pixel and a cut after
    // 6 loses just the palette. At 700 the marker is there but its 768 bytes are not complete.
    const auto cut = [&](int size) { return Bytes(good.begin(), good.begin() + size); };
    const std::vector<std::pair<Bytes, PcxError>> cases = {
        {cut(HEADER_SIZE - 1), PCX_ERROR_NO_HEADER},
        {changed(1, 3), PCX_ERROR_WRONG_VERSION},
        {changed(65, 3), PCX_ERROR_WRONG_VERSION},
        {changed(4, 3), PCX_ERROR_READING},   // no columns
        {changed(8, 3), PCX_ERROR_READING},   // wider than the bitmap
        {changed(10, 2), PCX_ERROR_READING},  // higher
        {cut(HEADER_SIZE + 5), PCX_ERROR_READING},
        {cut(HEADER_SIZE + 6), PCX_ERROR_NO_PALETTE},
        {cut(HEADER_SIZE + 700), PCX_ERROR_READING},
    };
    OwnedBitmap bm = gr_create_bitmap(3, 2);
    Palette palette;
    for (const auto& [file, error] : cases) {
        test::write_file("bad.pcx", file);
        EXPECT_EQ(pcx_read_bitmap("bad.pcx", bm, &palette), error);
    }
    EXPECT_EQ(pcx_read_bitmap("missing.pcx", bm, nullptr), PCX_ERROR_OPENING);
    // The directory does not exist, so the file cannot be created.
    EXPECT_EQ(pcx_write_bitmap("missing/a.pcx", bm, {}), PCX_ERROR_OPENING);
    EXPECT_STREQ(pcx_error_text(PCX_ERROR_WRONG_VERSION), "Unsupported PCX version.");
    EXPECT_STREQ(pcx_error_text(PCX_ERROR_MEMORY), "");
}

}  // namespace
