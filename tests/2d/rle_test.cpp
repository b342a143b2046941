/*
 * Runs the RLE compressor, the row decoders and the cached expansions on small pictures and
 * hand-written bytes. The data is a four-byte total size, a size for each row, then the rows. A
 * byte of 0xE0 + n repeats the next byte n times, and 0xE0 alone ends a row. Cached pixels outlive
 * a test, so tests that fill the cache also empty it.
 */
#include "2d/rle.h"

#include <gtest/gtest.h>

#include "2d/blit.h"
#include "2d/pictures.h"

namespace {

TEST(Rle, CompressionWritesSizesRunsAndLiterals) {
    OwnedBitmap bm = picture({std::string(64, 5), "\x0A\xF0" + std::string(62, 1)});
    const Rows original = rows_of(bm);
    ASSERT_TRUE(rle_compress_bitmap(bm));
    // A run holds at most 31 pixels, so 64 become 31 + 31 + 2. Colour 0xF0 would read as a run
    // code and is written as a run of one. In all 4 + 2 + 7 + 8 = 21 bytes.
    EXPECT_EQ(Bytes(bm.bm_data, bm.bm_data + 21),
              (Bytes{21,   0,    0,    0,    7,    8,           //
                     0xFF, 5,    0xFF, 5,    0xE2, 5,    0xE0,  //
                     10,   0xE1, 0xF0, 0xFF, 1,    0xFF, 1,    0xE0}));
    EXPECT_EQ(drawn(64, 2, [&] { gr_draw_bitmap(0, 0, bm); }), original);
}

TEST(Rle, WhatDoesNotFitIsLeftAlone) {
    std::string noisy;
    for (int i = 0; i < 150; i++)
        noisy += "ab";
    // The small picture would grow from 4 bytes to 12. The large one would shrink from 600 to 328,
    // but its noisy row takes 301 bytes, too many for a one-byte row size.
    for (const Rows& rows : {Rows{"aa", "aa"}, Rows{noisy, std::string(300, 'a')}}) {
        OwnedBitmap bm = picture(rows);
        EXPECT_FALSE(rle_compress_bitmap(bm));
        EXPECT_FALSE(bm.is_rle());
        EXPECT_EQ(rows_of(bm), rows);
    }
}

TEST(Rle, RegionsStartAndEndInsideRuns) {
    // Five 7s, a 9, two 255s and an 8; the bytes after 0xE0 must not appear. Since x2 is
    // inclusive, 3 to 5 gives 7, 7, 9.
    const Bytes row = {0xE5, 7, 9, 0xE2, 255, 8, 0xE0, 1, 1};
    const auto region = [&](auto expand, int x1, int x2) {
        Bytes out(5);
        expand(out.data(), row, x1, x2);
        return out;
    };
    EXPECT_EQ(region(rle_expand_row_region, 3, 5), (Bytes{7, 7, 9, 0, 0}));
    EXPECT_EQ(region(rle_expand_row_region, 1, 2), (Bytes{7, 7, 0, 0, 0}));
    EXPECT_EQ(region(rle_expand_row_region, 7, 11), (Bytes{255, 8, 0, 0, 0}));
    EXPECT_EQ(region(rle_expand_row_region, 3, 2), Bytes(5));
    EXPECT_EQ(region(rle_expand_row_region_masked, 5, 9), (Bytes{9, 0, 0, 8, 0}));
}

TEST(Rle, DamagedDataIsNeitherReadNorWrittenBeyondItsEnd) {
    Bytes out(3);
    EXPECT_EQ(rle_decode_row(Bytes{0xFF, 1, 0xFF, 2}, out), 3U);
    EXPECT_EQ(rle_decode_row(Bytes{4, 0xE3}, out), 1U);

    // Both rows claim 200 bytes, so the first stops where the data ends and the second starts
    // beyond it.
    Bytes data = {9, 0, 0, 0, 200, 200, 'a', 0xE2, 'b'};
    gr_bitmap bm = gr_create_bitmap_over(4, 2, data.data());
    bm.bm_flags = BM_FLAG_RLE;
    EXPECT_TRUE(rle_data_fits(data));
    EXPECT_FALSE(rle_data_fits(std::span(data).first(8)));
    EXPECT_EQ(drawn(4, 2, [&] { gr_draw_bitmap(0, 0, bm); }), (Rows{"abb.", "...."}));
    EXPECT_EQ(gr_get_pixel(rle_expand_cached(bm), 2, 0), 'b');
    rle_cache_reset();
}

TEST(Rle, TheCacheReplacesWhatWasUsedLongestAgo) {
    OwnedBitmap texture = picture(Rows(TEXTURE_SIZE, std::string(TEXTURE_SIZE, 'a')));
    texture.bm_flags = BM_FLAG_NO_LIGHTING;
    ASSERT_TRUE(rle_compress_bitmap(texture));
    const std::vector<gr_bitmap> textures(33, texture);
    const auto first_pixel = [&](int i) { return *rle_expand_cached(textures[i]).bm_data; };
    for (int i = 0; i < 32; i++)
        first_pixel(i);
    EXPECT_EQ(rle_expand_cached(textures[0]).bm_flags, BM_FLAG_NO_LIGHTING);

    // From here on, only a texture that is expanded afresh shows the new colour.
    texture.bm_data[4 + TEXTURE_SIZE + 1] = 'b';
    // Texture 0 was just used again, so texture 1 is the oldest of the 32 and makes room. It is
    // checked last because expanding it pushes out another.
    EXPECT_EQ(first_pixel(32), 'b');
    EXPECT_EQ(first_pixel(0), 'a');
    EXPECT_EQ(first_pixel(2), 'a');
    EXPECT_EQ(first_pixel(1), 'b');
    rle_cache_reset();
    EXPECT_EQ(first_pixel(0), 'b');
    rle_cache_close();
}

TEST(Rle, AWholeSpriteIsKeptForItsAddressAndItsData) {
    Bytes first = {9, 0, 0, 0, 3, 2, 'a', 0xE2, 'b'};
    Bytes second = {9, 0, 0, 0, 3, 2, 'c', 0xE2, 'd'};
    gr_bitmap bm = gr_create_bitmap_over(4, 2, first.data());
    bm.bm_flags = BM_FLAG_RLE;
    const auto pixels = [&] { return Bytes(rle_decoded_cached(bm), rle_decoded_cached(bm) + 8); };
    constexpr uint8_t HOLE = TRANSPARENT_COLOR;
    EXPECT_EQ(pixels(), (Bytes{'a', 'b', 'b', HOLE, HOLE, HOLE, HOLE, HOLE}));

    bm.bm_data = second.data();
    EXPECT_EQ(pixels()[0], 'c');
    second[6] = 'e';
    EXPECT_EQ(pixels()[0], 'c');
    rle_cache_reset();
    EXPECT_EQ(pixels()[0], 'e');

    bm.bm_w = TEXTURE_SIZE + 1;
    bm.bm_h = TEXTURE_SIZE;
    EXPECT_EQ(rle_decoded_cached(bm), nullptr);
    rle_cache_close();
}

}  // namespace
