// Pictures for the netpbm converters, which check our readers and writer from outside.
#pragma once

#include <cstdlib>
#include <string>

#include "2d/pictures.h"
#include "misc/rand.h"

// Runs of every length up to well beyond the longest that a file format can express.
inline OwnedBitmap streaky_picture(int w, int h, int colors) {
    OwnedBitmap bm = gr_create_bitmap(w, h);
    RandomGenerator random;
    for (int y = 0; y < h; y++) {
        int color = 0;
        for (uint8_t& pixel : bm.row(y)) {
            if (random.next() % (1 + y * y) == 0)
                color = random.next() % colors;
            pixel = static_cast<uint8_t>(color);
        }
    }
    return bm;
}

inline std::string as_ppm(const gr_bitmap& bm, const Palette& palette) {
    std::string ppm = "P6\n" + std::to_string(bm.bm_w) + " " + std::to_string(bm.bm_h) + "\n255\n";
    for (int y = 0; y < bm.bm_h; y++) {
        for (const uint8_t color : bm.row(y)) {
            for (int i = 0; i < 3; i++)
                ppm += static_cast<char>(palette[3 * color + i] * 4);
        }
    }
    return ppm;
}

inline bool run_converter(const std::string& command) {
    return std::system(command.c_str()) == 0;
}
