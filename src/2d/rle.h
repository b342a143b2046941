// Run-length encoded bitmaps.
//
// The data is a 32-bit total size, one size per row (16 bits each with BM_FLAG_RLE_BIG, else 8),
// then the rows. In a row, a byte below RLE_CODE is a pixel, RLE_CODE | n repeats the next byte n
// times, and RLE_CODE alone is the end.
//
// Nothing here reads beyond the total size. Whoever loads such data must see that the total is
// really there: rle_data_fits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "2d/bitmap.h"

constexpr uint8_t RLE_CODE = 0xE0;

using RleRow = std::span<const uint8_t>;

// True when `data` holds a total size, and that many bytes.
bool rle_data_fits(std::span<const uint8_t> data);

// Walks the encoded rows from the top down. A row that the data does not hold is empty.
class RleRows {
public:
    explicit RleRows(const gr_bitmap& bm, int first_row = 0);

    RleRow next();

private:
    std::span<const uint8_t> sizes_;
    std::span<const uint8_t> rows_;
    size_t size_width_;
};

// Encodes a plain bitmap in its own memory. False, and nothing changed, when a row would take more
// than 255 bytes or the whole more than the pixels do.
bool rle_compress_bitmap(gr_bitmap& bm);

// The number of pixels written: the row's, or as many as `dst` holds.
size_t rle_decode_row(RleRow row, std::span<uint8_t> dst);

// Pixels x1 to x2 of the row; dst[0] receives pixel x1. The masked form skips TRANSPARENT_COLOR.
void rle_expand_row_region(uint8_t* dst, RleRow row, int x1, int x2);
void rle_expand_row_region_masked(uint8_t* dst, RleRow row, int x1, int x2);

// A plain 64 x 64 copy of a loaded RLE texture, which is known by its address. The copy lasts until
// 32 other textures have been asked for, or until rle_cache_reset.
const gr_bitmap& rle_expand_cached(const gr_bitmap& bm);

// All the pixels of a small loaded RLE bitmap, row after row, TRANSPARENT_COLOR where its rows end
// early. Null for one of more than 64 x 64 pixels. The copy lasts until 16 other bitmaps have been
// asked for, or until rle_cache_reset.
const uint8_t* rle_decoded_cached(const gr_bitmap& bm);

// For when bitmaps have been reloaded.
void rle_cache_reset();
void rle_cache_close();
