// Letters as pen strokes, for every size above that of the block letters.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sample_data/image.h"

namespace sample {

// Strokes run between the points of a grid whose row 0 is the top of a capital.
constexpr int GRID_BASELINE = 6;
constexpr int GRID_BOTTOM = 8;

struct Stroke {
    Point from;
    Point to;
};

struct StrokeLetter {
    int width = 0;  // its last grid column
    std::vector<Stroke> strokes;

    float distance(Point p) const;
};

// The codes from 0x7f up mean one thing in the menu fonts and another in the small font.
constexpr uint8_t FIRST_SYMBOL = 0x7f;
enum class Symbols { menu, keys };

StrokeLetter stroke_letter(uint8_t code, Symbols symbols = Symbols::menu);

}  // namespace sample
