/*
 * Builds the 256-colour palette from greys and colour ramps, finds the nearest entry for any
 * colour, and writes the palette file with its fade table. palette_components computes the entries
 * once, and the other lookups read them from there. Components have six bits, 0 to 63, while a
 * Colour holds fractions from 0 to 1.
 */
#include "sample_data/palette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace sample {
namespace {

constexpr int GREYS = 30;
constexpr int RAMP_LENGTH = 16;
constexpr int FADE_ROWS = 34;
constexpr int FULL_LIGHT = 31;

struct Ramp {
    Colour colour;
    int tints;  // how many of its entries lie between the colour and white
};

constexpr Ramp RAMPS[] = {{STEEL, 2}, {STONE, 1}, {RUST, 2},   {SAND, 1},   {MOSS, 1},
                          {TEAL, 1},  {RED, 3},   {ORANGE, 3}, {YELLOW, 3}, {GREEN, 3},
                          {CYAN, 4},  {BLUE, 4},  {VIOLET, 3}, {MAGENTA, 3}};
// 30 greys and 14 ramps of 16 fill the entries 0 to 253, so a new ramp needs room made for it.
static_assert(GREYS + std::size(RAMPS) * RAMP_LENGTH == INDEX_SEE_THROUGH);

int six_bits(float component) {
    return static_cast<int>(std::lround(std::clamp(component, 0.0f, 1.0f) * 63));
}

// Steps are finer at the dark end, where most of a mine is.
float brightness(int step, int steps) {
    const float share = static_cast<float>(step) / steps;
    return share * (0.65f + 0.35f * share);
}

Colour entry_colour(int index) {
    if (index < GREYS)
        return WHITE * brightness(index, GREYS - 1);
    if (index >= INDEX_SEE_THROUGH)
        return BLACK;
    const Ramp& ramp = RAMPS[(index - GREYS) / RAMP_LENGTH];
    // Steps count from 1, so no ramp repeats the black of entry 0. STEEL has 14 shades: entry 43
    // is the pure colour, and 44 and 45 lie one and two thirds of the way to white.
    const int step = (index - GREYS) % RAMP_LENGTH + 1;
    const int shades = RAMP_LENGTH - ramp.tints;
    if (step <= shades)
        return ramp.colour * brightness(step, shades);
    return mix(ramp.colour, WHITE, static_cast<float>(step - shades) / (ramp.tints + 1));
}

// A wrong hue shows more than a wrong brightness, so it costs extra.
uint8_t search(int r, int g, int b) {
    const auto& components = palette_components();
    int best = 0;
    int best_cost = std::numeric_limits<int>::max();
    for (int i = 0; i < INDEX_SEE_THROUGH; i++) {
        const int dr = components[3 * i] - r;
        const int dg = components[3 * i + 1] - g;
        const int db = components[3 * i + 2] - b;
        // An error of 3 in all three components costs 54, but the same error in green alone costs
        // 27 + 36 = 63.
        const int cost = 2 * dr * dr + 3 * dg * dg + db * db +
                         2 * ((dr - dg) * (dr - dg) + (db - dg) * (db - dg));
        // On a tie the lowest index wins.
        if (cost < best_cost) {
            best = i;
            best_cost = cost;
        }
    }
    return static_cast<uint8_t>(best);
}

uint8_t faded(uint8_t index, int row) {
    // At full light the index is returned as it is, since a search could settle on an earlier
    // entry of the same colour. Rows 32 and 33 go beyond full light, and six_bits cuts what
    // exceeds 1.
    if (index >= INDEX_SEE_THROUGH || row == FULL_LIGHT)
        return index;
    return nearest_index(palette_colour(index) * (static_cast<float>(row) / FULL_LIGHT));
}

}  // namespace

const std::array<uint8_t, 768>& palette_components() {
    static const auto components = [] {
        std::array<uint8_t, 768> all{};
        for (int i = 0; i < 256; i++) {
            const Colour colour = entry_colour(i);
            all[3 * i] = six_bits(colour.r);
            all[3 * i + 1] = six_bits(colour.g);
            all[3 * i + 2] = six_bits(colour.b);
        }
        return all;
    }();
    return components;
}

Colour palette_colour(uint8_t index) {
    const uint8_t* entry = &palette_components()[3 * index];
    return {entry[0] / 63.0f, entry[1] / 63.0f, entry[2] / 63.0f};
}

uint8_t nearest_index(Colour colour) {
    // Marks a colour not yet looked up. It must stay outside the range that search returns, which
    // ends below INDEX_SEE_THROUGH.
    constexpr uint8_t UNKNOWN = INDEX_TRANSPARENT;
    // One slot for each six-bit colour, 262144 in all, and a table for each thread, so no lock is
    // needed.
    thread_local std::vector<uint8_t> known(64 * 64 * 64, UNKNOWN);
    const int r = six_bits(colour.r);
    const int g = six_bits(colour.g);
    const int b = six_bits(colour.b);
    uint8_t& index = known[r << 12 | g << 6 | b];
    if (index == UNKNOWN)
        index = search(r, g, b);
    return index;
}

Bytes palette_file() {
    Writer out;
    out.bytes(palette_components());
    // 34 rows of 256 after the 768 components make 9472 bytes.
    for (int row = 0; row < FADE_ROWS; row++) {
        for (int index = 0; index < 256; index++)
            out.u8(faded(index, row));
    }
    return out.data();
}

}  // namespace sample
