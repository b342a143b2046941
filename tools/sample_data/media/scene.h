// Paints full-screen pictures at any resolution. Positions are on a stage 320 units wide and, for a
// whole screen, 240 high.
#pragma once

#include <string_view>

#include "sample_data/image.h"

namespace sample {

struct Area {
    float left;
    float top;
    float right;
    float bottom;
};

struct Planet {
    Colour lowland;
    Colour highland;
    float banding = 0;  // 0 for rock, 1 for a gas giant
    bool ringed = false;
};

class Scene {
public:
    Scene(int width, int height, float stage_height = 240);

    // Stars, and a nebula of this colour.
    void space(Colour nebula, int seed);
    void planet(Point centre, float radius, const Planet& world, float turn = 0);
    // Mountains from about `horizon` down.
    void ridge(float horizon, Colour rock, int seed);
    // Looking down a mine shaft, `travelled` sections in.
    void shaft(float travelled, Colour rock, Colour lamps);
    void flare(Point centre, float radius, Colour colour);

    // Brushed metal with a raised edge.
    void plate(Area area, Colour metal);
    // A dark display let into what is there.
    void display(Area area, Colour tint);
    void rivet(Point centre);
    void darken(Area area, float factor);

    // Slanted, bevelled letters, centred.
    void logo(std::string_view text, Point centre, float height, Colour metal);
    void caption(std::string_view text, Point centre, float height, Colour colour);

    Image image;

private:
    Rect pixels(Area area) const;
    Area stage() const;
    // Gives each pixel of the area the colour `shader(stage position, colour so far)`.
    void wash(Area area, auto&& shader);
    // Calls `shader(letter, position on its grid, colour so far)` around each letter of a line.
    void letter(std::string_view text, Point centre, Point grid, float slant, auto&& shader);
    // How much of a pixel is covered whose middle lies this far inside a shape.
    float coverage(float depth) const;

    Point scale_;  // pixels a unit
};

}  // namespace sample
