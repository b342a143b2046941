/*
 * Supplies the yardstick that other figures are divided by: a plain textured and shaded fill of a
 * whole screen. Texture and fade table are filled with noise, then rows are drawn one by one, with
 * no clipping or perspective.
 */
#include <random>

#include "2d/palette.h"
#include "ratio.h"

namespace {

constexpr int UNROLL = 16;

// u and v are 16.16 texels. `shades` is one row of a fade table.
[[gnu::noipa]] void draw_row(uint8_t* dest, int width, const uint8_t* texture,
                             const uint8_t* shades, uint32_t v, uint32_t du, uint32_t dv) {
    uint32_t u = 0;
    // Writes whole groups of UNROLL pixels, so the width must be a multiple of 16: 640 makes 40
    // groups.
    for (int x = 0; x < width; x += UNROLL) {
#pragma GCC unroll 16
        for (int i = 0; i < UNROLL; i++) {
            // Texel row times 64 plus column: v = 3 << 16 gives 192, the start of row 3.
            dest[x + i] = shades[texture[(v >> 10 & 0xFC0) | (u >> 16 & 0x3F)]];
            u += du;
            v += dv;
        }
    }
}

}  // namespace

std::vector<uint8_t> noise_bytes(int count) {
    // A default-constructed generator has a fixed seed.
    std::mt19937 random;
    std::vector<uint8_t> bytes(count);
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(random());
    return bytes;
}

void measure_floor(benchmark::State& state, ScreenSize size) {
    const std::vector<uint8_t> texture = noise_bytes(TEXTURE_PIXELS);
    const std::vector<uint8_t> fade_table = noise_bytes(GR_FADE_LEVELS * PALETTE_COLORS);
    std::vector<uint8_t> screen(size.width * size.height);
    for (auto _ : state) {
        for (int y = 0; y < size.height; y++)
            draw_row(&screen[y * size.width], size.width, texture.data(),
                     &fade_table[y % GR_FADE_LEVELS * PALETTE_COLORS], y << 14, 0x5432, 0x1234);
        // Makes the compiler treat the pixels as read, so the stores stay.
        benchmark::ClobberMemory();
    }
}
