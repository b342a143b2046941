// Small tools for textures and sprites that are computed pixel by pixel.
#pragma once

#include <cmath>
#include <numbers>

#include "sample_data/image.h"

namespace sample {

constexpr float TURN = 2 * std::numbers::pi_v<float>;
constexpr int TEXTURE_SIZE = 64;
constexpr Rect WHOLE{0, 0, TEXTURE_SIZE, TEXTURE_SIZE};
constexpr Point MIDDLE{TEXTURE_SIZE / 2.0f, TEXTURE_SIZE / 2.0f};

// `shader(u, v)` is asked for the middle of every pixel, with both from 0 to 1.
Image shaded(int width, int height, auto&& shader) {
    Image image(width, height);
    image.paint(image.bounds(), [&](int x, int y) -> Colour {
        return shader((x + 0.5f) / width, (y + 0.5f) / height);
    });
    return image;
}

Image texture(auto&& shader) {
    return shaded(TEXTURE_SIZE, TEXTURE_SIZE, shader);
}

inline Image blank_texture(Colour colour = CLEAR) {
    return Image(TEXTURE_SIZE, TEXTURE_SIZE, colour);
}

inline float wave(float turns) {
    return std::sin(turns * TURN);
}

inline float fraction(float value) {
    return value - std::floor(value);
}

// 0 in the middle of the picture and 1 in the middle of its edges.
inline float radius_at(float u, float v) {
    return 2 * std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f));
}

// The direction from the middle of the picture, from 0 to 1.
inline float turn_at(float u, float v) {
    return std::atan2(v - 0.5f, u - 0.5f) / TURN + 0.5f;
}

inline Point polar(Point centre, float radius, float turns) {
    return {centre.x + radius * wave(turns + 0.25f), centre.y + radius * wave(turns)};
}

// Repeats when u or v grows by 1.
inline float tiled_noise(float u, float v, int cells, int seed, int octaves = 3) {
    return fractal_noise(fraction(u) * cells, fraction(v) * cells, seed, octaves, cells);
}

// Something that glows: black at 0, its own colour at 0.6, white at 1.
inline Colour hot(Colour colour, float heat) {
    heat = std::clamp(heat, 0.0f, 1.0f);
    return heat < 0.6f ? colour * (heat / 0.6f) : mix(colour, WHITE, (heat - 0.6f) / 0.4f);
}

// Through red, orange and yellow to white.
inline Colour fire(float heat) {
    constexpr Colour STOPS[] = {RED * 0.15f, RED * 0.65f, ORANGE, YELLOW, WHITE, WHITE};
    const float place = std::clamp(heat, 0.0f, 1.0f) * 4;
    const int stop = static_cast<int>(place);
    return mix(STOPS[stop], STOPS[stop + 1], place - stop);
}

inline Colour hazard_stripes(float position) {
    return fraction(position) < 0.5f ? YELLOW * 0.8f : WHITE * 0.12f;
}

// One in each corner.
inline void add_rivets(Image& image, Rect area) {
    for (const int x : {area.x, area.x + area.w - 2}) {
        for (const int y : {area.y, area.y + area.h - 2}) {
            image.shade({x + 1, y + 1, 2, 2}, 0.55f);
            image.shade({x, y, 2, 2}, 1.45f);
        }
    }
}

inline void centred_text(Image& image, int y, std::string_view text, Colour colour, int scale = 1) {
    image.text((image.width() - Image::text_width(text, scale)) / 2, y, text, colour, scale);
}

}  // namespace sample
