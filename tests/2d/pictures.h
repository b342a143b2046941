// Small pictures as text: a character a pixel, with '.' for colour 0 and ' ' for transparent.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "2d/canvas.h"
#include "2d/palette.h"
#include "2d/rle.h"

using Rows = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;

inline OwnedBitmap picture(const Rows& rows) {
    OwnedBitmap bm = gr_create_bitmap(static_cast<int>(rows[0].size()), std::ssize(rows));
    for (int y = 0; y < bm.bm_h; y++) {
        std::ranges::transform(rows[y], bm.row(y).begin(), [](char c) {
            return c == '.' ? 0 : c == ' ' ? TRANSPARENT_COLOR : c;
        });
    }
    return bm;
}

inline Rows rows_of(const gr_bitmap& bm) {
    Rows rows(bm.bm_h);
    for (int y = 0; y < bm.bm_h; y++) {
        for (const uint8_t c : bm.row(y))
            rows[y] += c == 0 ? '.' : c == TRANSPARENT_COLOR ? ' ' : static_cast<char>(c);
    }
    return rows;
}

// The picture in RLE form, a run for every pixel, in exactly the memory it needs.
struct RlePicture {
    explicit RlePicture(const gr_bitmap& plain, bool big = false) : data(4) {
        const int row_size = 2 * plain.bm_w + 1;
        for (int y = 0; y < plain.bm_h; y++) {
            data.push_back(static_cast<uint8_t>(row_size));
            if (big)
                data.push_back(static_cast<uint8_t>(row_size >> 8));
        }
        for (int y = 0; y < plain.bm_h; y++) {
            for (const uint8_t color : plain.row(y))
                data.insert(data.end(), {RLE_CODE | 1, color});
            data.push_back(RLE_CODE);
        }
        for (int i = 0; i < 4; i++)
            data[i] = static_cast<uint8_t>(data.size() >> 8 * i);
        data.shrink_to_fit();
        bm = gr_create_bitmap_over(plain.bm_w, plain.bm_h, data.data());
        bm.bm_flags = BM_FLAG_RLE | (big ? BM_FLAG_RLE_BIG : 0);
    }

    Bytes data;
    gr_bitmap bm;
};

// What `draw` leaves on a fresh canvas whose pen is '#'.
Rows drawn(int w, int h, auto draw) {
    OwnedCanvas canvas = gr_create_canvas(w, h);
    const CanvasScope scope(canvas);
    gr_set_color('#');
    draw();
    return rows_of(canvas.bitmap);
}

// All 256 colours differ.
inline Palette distinct_palette() {
    Palette palette;
    for (int i = 0; i < PALETTE_COLORS; i++) {
        palette[3 * i] = static_cast<uint8_t>(i % 64);
        palette[3 * i + 1] = static_cast<uint8_t>(i / 64 * 20);
        palette[3 * i + 2] = static_cast<uint8_t>(i * 7 % 64);
    }
    return palette;
}

// Light level n turns every opaque colour c into c + n.
inline void use_counting_fade_table() {
    for (size_t i = 0; i < gr_fade_table.size(); i++) {
        const size_t color = i % PALETTE_COLORS;
        gr_fade_table[i] =
            static_cast<uint8_t>(color == TRANSPARENT_COLOR ? color : color + i / PALETTE_COLORS);
    }
}
