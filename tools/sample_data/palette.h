// The one palette that every generated picture uses, and colours before they are fitted to it.
#pragma once

#include <array>
#include <cstdint>

#include "sample_data/writer.h"

namespace sample {

// Components run from 0 to 1; more is allowed while painting and is cut off at the end.
struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
};

constexpr Colour operator+(Colour a, Colour b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

constexpr Colour operator*(Colour c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor};
}

constexpr Colour mix(Colour from, Colour to, float share) {
    return from * (1 - share) + to * share;
}

constexpr Colour rgb(uint32_t hex) {
    return Colour{static_cast<float>(hex >> 16), static_cast<float>(hex >> 8 & 255),
                  static_cast<float>(hex & 255)} *
           (1.0f / 255);
}

// The palette has a ramp for each of these, from near black through the colour towards white, so
// `RUST * 0.4f` and `mix(BLUE, WHITE, 0.5f)` come out true. Other hues get the nearest there is.
constexpr Colour BLACK = rgb(0x000000);
constexpr Colour WHITE = rgb(0xffffff);
constexpr Colour STEEL = rgb(0x94aac8);
constexpr Colour STONE = rgb(0xbcac9c);
constexpr Colour RUST = rgb(0xc0744a);
constexpr Colour SAND = rgb(0xdcb878);
constexpr Colour MOSS = rgb(0x90b070);
constexpr Colour TEAL = rgb(0x60b8ac);
constexpr Colour RED = rgb(0xff100c);
constexpr Colour ORANGE = rgb(0xff7c08);
constexpr Colour YELLOW = rgb(0xffe010);
constexpr Colour GREEN = rgb(0x08ff10);
constexpr Colour CYAN = rgb(0x10d0ff);
constexpr Colour BLUE = rgb(0x2850ff);
constexpr Colour VIOLET = rgb(0x9050ff);
constexpr Colour MAGENTA = rgb(0xff30c8);

// The two indices that stand for no colour. The first also cuts through the texture underneath.
constexpr uint8_t INDEX_SEE_THROUGH = 254;
constexpr uint8_t INDEX_TRANSPARENT = 255;

// Red, green and blue of the 256 entries, 6 bits each. Entry 0 is black.
const std::array<uint8_t, 768>& palette_components();

Colour palette_colour(uint8_t index);

// Never one of the two indices above.
uint8_t nearest_index(Colour colour);

// A ".256" file: the palette, then the fade table.
Bytes palette_file();

}  // namespace sample
