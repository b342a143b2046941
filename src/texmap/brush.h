// The work per pixel, for the span loops of both games.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "2d/palette.h"
#include "texmap/polygon.h"

// Perspective is exact at the ends of runs of this length, and linear in between.
constexpr int RUN_LENGTH = 16;

// A place in the texture, or a step across it, in 16.16 texels.
struct TexturePoint {
    fix u, v;

    TexturePoint operator-(TexturePoint other) const { return {u - other.u, v - other.v}; }
    TexturePoint operator/(int divisor) const { return {u / divisor, v / divisor}; }

    // The texture repeats in both directions. v's whole part times 64 is v >> 10; unsigned shifts
    // give the same bits, and an index that needs no widening.
    unsigned texel() const {
        static_assert(TEXTURE_SIZE == 64);
        constexpr uint32_t COLUMNS = TEXTURE_SIZE - 1;
        constexpr uint32_t ROWS = COLUMNS * TEXTURE_SIZE;
        return (static_cast<uint32_t>(v) >> 10 & ROWS) | (static_cast<uint32_t>(u) >> 16 & COLUMNS);
    }
};

// The same in one word, v above u and 6.10 bits each, so that a step is one addition. The carry out
// of u runs into v's lowest bit; it shows in the picture, and is part of it.
class PackedPoint {
public:
    PackedPoint() = default;
    explicit PackedPoint(TexturePoint point) : PackedPoint(point.u >> 6, point.v >> 6) {}

    // The step that covers `distance` in one run.
    static PackedPoint run_step(TexturePoint distance) {
        return {distance.u >> 10, distance.v >> 10};
    }

    void operator+=(PackedPoint step) { bits_ += step.bits_; }

    // The multiplication copies u's whole part to just below v's.
    unsigned texel() const { return (bits_ & 0xFC00FC00) * 0x401 >> 20; }

private:
    PackedPoint(int u, int v) : bits_(static_cast<uint32_t>(v) << 16 | (u & 0xFFFF)) {}

    uint32_t bits_ = 0;
};

enum Lighting : bool { UNLIT, LIT };
enum Masking : bool { OPAQUE, MASKED };

// Paints texels from left to right. Keep it in a local variable: a store through `dest` could
// change anything in memory, for all the compiler knows, but not what is in registers.
template <Lighting LIGHTING, Masking MASKING, int LIGHT_FRACTION_BITS = 8>
struct Brush {
    uint8_t* dest;
    int light;  // the row of the fade table; the drivers keep it inside the table
    int light_step;
    const uint8_t* texture = Tmap_texture_pixels;

    uint8_t shade(uint8_t color) const {
        if constexpr (LIGHTING == UNLIT)
            return color;
        const size_t row_start = light >> (LIGHT_FRACTION_BITS - 8) & 0xFF00;
        return gr_fade_table[row_start + color];
    }

    void skip() {
        dest++;
        light += light_step;
    }

    void paint(unsigned texel) {
        const uint8_t color = texture[texel];
        if (MASKING == OPAQUE || color != TRANSPARENT_COLOR)
            *dest = shade(color);
        skip();
    }

    // Only the low 22 bits of u and v reach a texel, and an addition carries upward only: kept 10
    // bits higher, they give the same texels, and the column needs no mask.
    [[gnu::always_inline]] void paint_line(TexturePoint at, TexturePoint step, int pixels) {
        constexpr int SHIFT = 10;
        constexpr uint32_t ROWS = (TEXTURE_SIZE - 1) * TEXTURE_SIZE;
        static_assert(TEXTURE_SIZE == 64);
        uint32_t u = static_cast<uint32_t>(at.u) << SHIFT;
        uint32_t v = static_cast<uint32_t>(at.v) << SHIFT;
        const uint32_t du = static_cast<uint32_t>(step.u) << SHIFT;
        const uint32_t dv = static_cast<uint32_t>(step.v) << SHIFT;
#pragma GCC unroll 4
        for (int i = 0; i < pixels; i++) {
            paint((v >> (16 + SHIFT - 6) & ROWS) | u >> (16 + SHIFT));
            u += du;
            v += dv;
        }
    }

    [[gnu::always_inline]] void paint_run(PackedPoint& position, PackedPoint step) {
#pragma GCC unroll 16
        for (int i = 0; i < RUN_LENGTH; i++) {
            paint(position.texel());
            position += step;
        }
    }
};

inline void tmap_span_flat(std::span<uint8_t> pixels, uint8_t color) {
    std::memset(pixels.data(), color, pixels.size());
}

inline void tmap_span_flat_fade(std::span<uint8_t> pixels, int fade_level) {
    const int level = std::max(fade_level, 0);
    for (uint8_t& pixel : pixels)
        pixel = gr_faded_color(level, pixel);
}
