// The game palette, its fade table, gamma, colour flashes and fades.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "2d/bitmap.h"

constexpr int PALETTE_COLORS = 256;
constexpr int MAX_COLOR_COMPONENT = 63;
constexpr int MAX_GAMMA = 8;
constexpr int GR_FADE_LEVELS = 34;  // 0 is darkest, 31 full light

// Red, green and blue of each colour, 0..63.
using Palette = std::array<uint8_t, PALETTE_COLORS * 3>;

// Change it through gr_load_palette_file or gr_copy_palette, which forget the remembered colours.
inline Palette gr_game_palette;

// Entry level * 256 + colour is the colour to draw at that light level.
inline std::array<uint8_t, GR_FADE_LEVELS * PALETTE_COLORS> gr_fade_table;

inline uint8_t gr_faded_color(int level, uint8_t color) {
    return gr_fade_table[level * PALETTE_COLORS + color];
}

// Reads the game palette and the fade table; uploads nothing. A missing file is fatal.
void gr_load_palette_file(std::string_view name);
void gr_copy_palette(Palette& dst, const Palette& src);

// Shows the palette, with the gamma added.
void gr_palette_load(const Palette& palette);

// Shows black, which counts as faded out.
void gr_palette_clear();

// What the platform shows at this moment.
Palette gr_palette_read();

bool gr_palette_is_faded_out();
int gr_palette_get_gamma();
void gr_palette_set_gamma(int level);

// A colour flash: shows the game palette with these offsets added. Nothing while faded out.
void gr_palette_step(int r, int g, int b);

// The length of the fade between two screens.
constexpr int FADE_STEPS = 32;

// Makes every fade a single step.
inline bool gr_fades_skipped;

// Both block for `steps` frames. Fading out needs a shown palette, fading in a faded-out one;
// otherwise they do nothing.
void gr_palette_fade_out(const Palette& palette, int steps);
void gr_palette_fade_in(const Palette& palette, int steps);

// The game palette's nearest entry to a 6-bit colour; never one of the two transparent colours.
uint8_t gr_closest_color(int r, int g, int b);
uint8_t gr_closest_color_15bit(int rgb);

// The same in the palette last loaded, gamma included.
uint8_t gr_closest_color_current(int r, int g, int b);

using RemapTable = std::array<uint8_t, PALETTE_COLORS>;
using ColorCounts = std::array<int, PALETTE_COLORS>;

// For each colour of `palette`, the nearest of the game palette.
RemapTable gr_build_remap_table(const Palette& palette);

// Adds the colours it replaces to `counts`.
void gr_remap_pixels(std::span<uint8_t> pixels, const RemapTable& table, ColorCounts& counts);

constexpr int NO_COLOR = -1;

// Converts a picture from its own palette to the game's. The two colours named (anything outside
// 0..255 is none) become the transparent ones, and set their flags if they occur.
void gr_remap_bitmap(gr_bitmap& bm, const Palette& palette, int transparent = NO_COLOR,
                     int super_transparent = NO_COLOR);
