// A small painting kit. Pictures are painted in true colour and fitted to the palette at the end.
// Everything clips at the picture's edge.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "sample_data/noise.h"
#include "sample_data/palette.h"
#include "sample_data/writer.h"

namespace sample {

// Not colours, but painted like them: they become INDEX_TRANSPARENT and INDEX_SEE_THROUGH.
constexpr Colour CLEAR{-1, 0, 0};
constexpr Colour SEE_THROUGH{-2, 0, 0};

constexpr bool is_solid(Colour colour) {
    return colour.r > -0.5f;
}

// The middle of pixel (0, 0) is (0.5, 0.5).
struct Point {
    float x = 0;
    float y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr Rect inset(int by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
};

// Palette indices, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

float distance_to_segment(Point p, Point from, Point to);

class Image {
public:
    Image(int width, int height, Colour background = CLEAR);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    // CLEAR outside the picture.
    Colour at(int x, int y) const { return holds(x, y) ? pixels_[y * width_ + x] : CLEAR; }

    // Where either colour is not solid, the new one wins from half opacity up.
    void plot(int x, int y, Colour colour, float opacity = 1);

    // Gives every pixel of the area the colour that `shader(x, y)` returns.
    void paint(Rect area, auto&& shader) {
        for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, height_); y++) {
            for (int x = std::max(area.x, 0); x < std::min(area.x + area.w, width_); x++)
                pixels_[y * width_ + x] = shader(x, y);
        }
    }

    void fill(Rect area, Colour colour, float opacity = 1);
    void outline(Rect area, Colour colour);
    void vertical_gradient(Rect area, Colour top, Colour bottom);
    void horizontal_gradient(Rect area, Colour left, Colour right);
    void line(Point from, Point to, Colour colour, float thickness = 1);
    void disc(Point centre, float radius, Colour colour);
    void ring(Point centre, float radius, Colour colour, float thickness = 1);
    void polygon(std::span<const Point> corners, Colour colour);

    // These change the solid pixels that are there and leave the others alone.
    void shade(Rect area, float factor);
    // Raises the area, lit from the top left; a negative depth sinks it.
    void bevel(Rect area, int depth = 1, float strength = 0.4f);
    // Mottles with `cells` features across the picture's width, so a square picture tiles.
    void noise(Rect area, float strength, int cells, int seed, int octaves = 3);
    // Adds light that falls off to nothing at `radius`.
    void glow(Point centre, float radius, Colour colour);

    // Copies all but the CLEAR pixels of another picture.
    void draw(const Image& source, int x, int y);

    // Block capitals five pixels high, each pixel drawn `scale` times as large.
    void text(int x, int y, std::string_view characters, Colour colour, int scale = 1);
    static int text_width(std::string_view characters, int scale = 1);

    // Fits the picture to the palette. Ordered dithering hides the steps in gradients: 0 is none, 1
    // about one step of a ramp.
    Bitmap indexed(float dither = 0.6f) const;

private:
    bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

Bytes pcx_file(const Bitmap& picture);

}  // namespace sample
