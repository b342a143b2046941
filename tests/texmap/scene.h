// A canvas with a margin around it, a texture and a fade table whose pixels can be read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/canvas.h"
#include "2d/draw.h"
#include "2d/palette.h"
#include "texmap/polygon.h"

// A corner as the tests write it, in plain pixels and texels. draw() turns it into the renderer's
// fixed-point form, so a corner {32, 0, 32.5, 0} means pixel 32 and the middle of texel 32.
struct Corner {
    double x, y;  // pixels
    double u, v;  // texels
    double z = 1;
    double light = 0;  // rows of the fade table
};

using Pixels = std::vector<int>;

class Scene : public testing::Test {
protected:
    static constexpr int WIDTH = 400;
    static constexpr int HEIGHT = 40;
    static constexpr int MARGIN = 8;
    static constexpr int ROW_SIZE = WIDTH + 2 * MARGIN;
    // Stands for "not drawn" in coverage() and the margin check, so a test must not draw a texel
    // that comes out as 250.
    static constexpr int BLANK = 250;

    // A texel holds its column, and row n of the fade table adds 4 n.
    Scene() {
        // With the column as its colour, a drawn pixel tells directly which u was sampled.
        for (int i = 0; i < TEXTURE_PIXELS; i++)
            texels[i] = static_cast<uint8_t>(i % TEXTURE_SIZE);
        // Entry 3 * 256 + 10 becomes 10 + 3 * 4 = 22. The last entry of each row stays 255 at any
        // light.
        for (int i = 0; i < std::ssize(gr_fade_table); i++)
            gr_fade_table[i] = static_cast<uint8_t>(i % 256 == 255 ? 255 : i % 256 + i / 256 * 4);
        // The canvas starts MARGIN rows down and MARGIN pixels in, at index 8 * 416 + 8 = 3336.
        // Writes slightly outside it on any side still land in memory, where they can be found.
        canvas.bitmap = {.bm_w = WIDTH,
                         .bm_h = HEIGHT,
                         .bm_rowsize = ROW_SIZE,
                         .bm_data = &memory[MARGIN * ROW_SIZE + MARGIN]};
        // These are globals that tests change, so each new scene sets them again. With these
        // limits depth 0 draws in perspective, depth 3 linearly and depth 5 in one flat colour.
        gr_fill_fade_level = GR_FADE_LEVELS;
        Lighting_on = 1;
        Tmap_interpolation = TMAP_BY_DEPTH;
        Current_segment_depth = 0;
        Perspective_tmap_depth = 2;
        Textured_face_depth = 4;
        Tmap_texture_pixels = texels.data();
        tmap_setup_frame();
    }

    // Blanks the margin along with the canvas.
    void clear() { std::ranges::fill(memory, BLANK); }

    // Makes pixels tell v instead of u. It rewrites the same buffer, so the renderer's pointer to
    // it stays valid.
    void make_texels_hold_their_row() {
        for (int i = 0; i < TEXTURE_PIXELS; i++)
            texels[i] = static_cast<uint8_t>(i / TEXTURE_SIZE);
    }

    // Replaces the points of the last call and draws them as one polygon. Texture coordinates
    // become fractions of the texture and light a fraction of 32 rows, so light 8 becomes 0.25.
    void draw(const std::vector<Corner>& corners) {
        const auto to_fix = [](double value) { return static_cast<fix>(value * F1_0); };
        points.clear();
        for (const Corner& c : corners)
            points.push_back({.p3_vec = {0, 0, to_fix(c.z)},
                              .p3_u = to_fix(c.u / TEXTURE_SIZE),
                              .p3_v = to_fix(c.v / TEXTURE_SIZE),
                              .p3_l = to_fix(c.light / 32),
                              .p3_sx = to_fix(c.x),
                              .p3_sy = to_fix(c.y)});
        // Addresses are taken only once points is full, since a push_back may move its elements.
        std::vector<render_point*> list;
        for (render_point& point : points)
            list.push_back(&point);
        tmap_draw_polygon(texture, list);
    }

    // Down to row 4, with the left and right ends given.
    void draw_strip(Corner left, Corner right) {
        Corner lower_left = left;
        Corner lower_right = right;
        lower_left.y = lower_right.y = 4;
        draw({left, right, lower_right, lower_left});
    }

    // Both ends are included. The braces choose the range constructor, as pointers cannot become
    // ints.
    Pixels row(int y, int first, int last) const {
        return {canvas.bitmap.pixel_at(first, y), canvas.bitmap.pixel_at(last + 1, y)};
    }

    int pixel(int x, int y) const { return *canvas.bitmap.pixel_at(x, y); }

    // The top left of the canvas, '#' for a pixel that was drawn.
    std::string coverage(int width, int height) const {
        // A slash ends each row, so a blank area of 2 by 3 reads "../../../".
        std::string picture;
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++)
                picture += pixel(x, y) == BLANK ? '.' : '#';
            picture += '/';
        }
        return picture;
    }

    // Wipes the canvas itself first, so whatever differs from BLANK lies in the margin. The
    // picture is lost, so read pixels before calling this.
    bool margin_is_blank() {
        for (int y = 0; y < HEIGHT; y++)
            std::ranges::fill(canvas.bitmap.row(y), BLANK);
        return std::ranges::count(memory, BLANK) == std::ssize(memory);
    }

    std::vector<uint8_t> memory = std::vector<uint8_t>(ROW_SIZE * (HEIGHT + 2 * MARGIN), BLANK);
    std::vector<uint8_t> texels = std::vector<uint8_t>(TEXTURE_PIXELS);
    // Takes its address from texels, which must therefore be declared earlier.
    gr_bitmap texture{.bm_w = TEXTURE_SIZE,
                      .bm_h = TEXTURE_SIZE,
                      .bm_rowsize = TEXTURE_SIZE,
                      .bm_data = texels.data(),
                      .bm_avg_color = 100};
    std::vector<render_point> points;
    gr_canvas canvas;
    // Declared after canvas so that it is destroyed before it.
    CanvasScope on_canvas{canvas};
};
