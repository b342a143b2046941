/*
 * Paints skies, planets, rock, metal and lettering by computing a colour for each pixel. The
 * painters hand a shader to wash(), which turns pixels into stage positions and passes in the
 * colour already there, so pictures are built up in layers and the order of calls matters.
 * space(), shaft() and plate() ignore what lies below and replace it; planet(), ridge(), flare(),
 * rivet() and the lettering blend into it. Sizes are given in stage units, and scale_ converts
 * them, so the same calls work at any resolution. logo() and caption() share the layout in
 * letter() and differ in their shaders.
 */
#include "sample_data/media/scene.h"

#include <cmath>

#include "sample_data/media/stroke_letters.h"

namespace sample {
namespace {

constexpr float STAGE_WIDTH = 320;

float unit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Lies in 0 to 1 for negative values too: -0.25 gives 0.75. The stripes in shaft_wall() need this,
// as `across` goes below 0.
float fraction(float value) {
    return value - std::floor(value);
}

Area around(Point centre, float across, float down) {
    return {centre.x - across, centre.y - down, centre.x + across, centre.y + down};
}

// `p` is on the unit disc.
Colour planet_surface(const Planet& world, Point p, float turn) {
    // Height of the sphere above the disc. The floor of 0 is for pixels on the rim, whose middle
    // can lie just outside the disc.
    const float z = std::sqrt(std::max(1 - p.x * p.x - p.y * p.y, 0.0f));
    // Dividing by 1 + z packs the pattern more tightly towards the rim, as on a ball. The green of
    // the lowland shifts the noise, so worlds of different colours get different land.
    const float u = p.x / (1 + z) * 5 + turn + world.lowland.g * 90;
    const float v = (p.y + 0.25f * p.x) / (1 + z * (1 - world.banding / 2)) * 5;
    // Banding stretches the noise sideways and flattens it: at 1 the factors are 0.15 and 2, so
    // patches turn into long stripes.
    const auto height = [&](float shift) {
        return fractal_noise((u + shift) * (1 - 0.85f * world.banding),
                             (v + shift) * (1 + world.banding), 7, 5);
    };
    const float here = height(0);
    // Ground that rises towards the lower right faces the sun at the upper left and is brightened.
    // A fully banded world has no relief.
    const float relief = (height(0.04f) - here) * 7 * (1 - world.banding);
    const float sunlight = unit(-0.62f * p.x - 0.5f * p.y + 0.55f * z);
    // Noise of 0.4 or less is pure lowland, 0.6 or more pure highland.
    const Colour ground = mix(world.lowland, world.highland, unit((here - 0.5f) * 5 + 0.5f));
    // The 0.04 keeps the night side faintly visible.
    return ground * (0.04f + sunlight * std::max(1 + relief, 0.0f));
}

// One of the shaft's eight walls: `across` runs from -1 to 1 over it, `depth` counts sections.
Colour shaft_wall(int wall, float across, float depth, Colour rock, Colour lamps) {
    // Position within the section, from 0 to 1: a steel rib up to 0.16, then bare wall. Odd walls
    // are slanted and carry the lamps, even ones are rock.
    const float along = fraction(depth);
    // Brightest at 0.6, halfway along the lamps, with 1.2; about 0.53 at the start of a section.
    const float lamp_light = 0.5f + 0.7f * (1 - std::abs(along - 0.6f) * 1.6f);
    const bool slanted = wall % 2 == 1;
    if (along < 0.16f) {
        const bool striped = along > 0.04f && along < 0.12f && !slanted;
        const Colour stripe =
            fraction(across * 3 + along * 8) < 0.5f ? YELLOW * 0.6f : STEEL * 0.12f;
        return striped ? stripe : STEEL * (along < 0.025f ? 0.85f : 0.45f);
    }
    if (slanted && std::abs(across) < 0.16f && along > 0.4f && along < 0.8f)
        return mix(lamps, WHITE, 0.8f - std::abs(across) * 5) * 1.5f;
    if (slanted)
        return STEEL * (lamp_light * (std::abs(across) > 0.85f ? 0.2f : 0.42f));
    const float grain = fractal_noise(across * 3 + wall * 9, depth * 7, 3, 3);
    // Darkest where the noise crosses 0.5, which draws thin cracks along those lines.
    const float crack = unit(std::abs(grain - 0.5f) * 14 + 0.45f);
    // The last factor is a shadow beside the rib: 0.4 where the rock begins, gone at 0.28.
    return rock * (lamp_light * crack * (0.2f + 0.7f * grain) * unit(along * 5 - 0.4f));
}

}  // namespace

Scene::Scene(int width, int height, float stage_height)
    : image(width, height, BLACK), scale_{width / STAGE_WIDTH, height / stage_height} {}

Rect Scene::pixels(Area area) const {
    // Edges are rounded, not sizes, so two areas that share an edge meet without a gap or an
    // overlap.
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const int x = whole(area.left * scale_.x);
    const int y = whole(area.top * scale_.y);
    return {x, y, whole(area.right * scale_.x) - x, whole(area.bottom * scale_.y) - y};
}

Area Scene::stage() const {
    return {0, 0, STAGE_WIDTH, image.height() / scale_.y};
}

void Scene::wash(Area area, auto&& shader) {
    // Shaders are given the middle of the pixel, hence the half. They see no pixel but their own,
    // so painting in place does not disturb them.
    image.paint(pixels(area), [&](int x, int y) {
        return shader(Point{(x + 0.5f) / scale_.x, (y + 0.5f) / scale_.y}, image.at(x, y));
    });
}

float Scene::coverage(float depth) const {
    // An edge through the middle of a pixel covers half of it; half a pixel further in or out
    // gives 1 or 0. This smooths the outlines at any resolution.
    return unit(depth * scale_.x + 0.5f);
}

void Scene::space(Colour nebula, int seed) {
    wash(stage(), [&](Point p, Colour) {
        // Noise below about 0.41 leaves the sky black.
        const float cloud = unit(fractal_noise(p.x / 90, p.y / 70, seed, 5) * 2.2f - 0.9f);
        return nebula * (cloud * cloud);
    });
    // The number grows with the width: 480 stars at 320 pixels, 960 at 640 on a stage 240 high.
    const int stars = static_cast<int>(stage().bottom * 2 * scale_.x);
    for (int star = 0; star < stars; star++) {
        const int x = static_cast<int>(hash_noise(star, 0, seed) * image.width());
        const int y = static_cast<int>(hash_noise(star, 1, seed) * image.height());
        const float size = hash_noise(star, 2, seed);
        // The cube keeps middling stars faint: a size of 0.5 is plotted at about 0.21, a size of 1
        // at 0.82.
        image.plot(x, y, WHITE, 0.12f + 0.7f * size * size * size);
        if (size > 0.985f)
            image.glow({x + 0.5f, y + 0.5f}, 2.5f * scale_.x, STEEL);
    }
}

void Scene::planet(Point centre, float radius, const Planet& world, float turn) {
    // Rings end at twice the radius and haze at about 1.07 times, so both fit into the area
    // washed.
    const float reach = radius * (world.ringed ? 2.1f : 1.1f);
    wash(around(centre, reach, radius * 1.1f), [&](Point at, Colour colour) {
        const Point p{(at.x - centre.x) / radius, (at.y - centre.y) / radius};
        const float distance = std::sqrt(p.x * p.x + p.y * p.y);
        const float haze = unit(1 - (distance - 1) * 14) * unit(0.2f - 0.6f * (p.x + p.y));
        colour = mix(colour, world.highland, haze * haze * 0.45f);
        // Distances here are in radii, while coverage() wants stage units.
        if (const float share = coverage((1 - distance) * radius); share > 0)
            colour = mix(colour, planet_surface(world, p, turn), share);

        const float tilted = (p.y + 0.25f * p.x) * 4.5f;
        const float orbit = std::sqrt(p.x * p.x + tilted * tilted);
        // The ring is a flattened circle with the same tilt as the bands. Its lower half passes in
        // front of the planet; the upper half shows only outside the disc.
        if (world.ringed && orbit > 1.3f && orbit < 2 && (tilted > 0 || distance > 1)) {
            const Colour dust = world.highland * (0.6f - 0.15f * p.x);
            colour = mix(colour, dust, 0.25f + 0.7f * smooth_noise(orbit * 16, 0, 5));
        }
        return colour;
    });
}

void Scene::ridge(float horizon, Colour rock, int seed) {
    wash({0, horizon - 30, STAGE_WIDTH, stage().bottom}, [&](Point p, Colour sky) {
        // With noise from 0 to 1 the skyline strays up to 30 units from the horizon, which is why
        // the area starts 30 above it.
        const float depth = p.y - horizon - 60 * (fractal_noise(p.x / 55, 0, seed, 5) - 0.5f);
        if (depth < -1)
            return sky;
        const auto height = [&](float shift) {
            return fractal_noise((p.x + shift) / 26, (p.y + shift) / 15, seed + 9, 4);
        };
        // The slope of the ground, plus a bright rim that fades over the first 2.5 units below the
        // skyline.
        const float light = unit(0.35f + (height(1) - height(0)) * 7) + unit(1 - depth / 2.5f) / 2;
        return mix(sky, rock * (light / (1 + std::max(depth, 0.0f) / 30)), coverage(depth));
    });
}

void Scene::shaft(float travelled, Colour rock, Colour lamps) {
    constexpr float DIAGONAL = 0.70710678f;
    // The tangent of 22.5 degrees: half the width of an octagon's wall, for a wall at distance 1.
    constexpr float HALF_WALL = 0.41421356f;
    const float roll = 0.22f * std::sin(travelled * 0.7f);
    const float cosine = std::cos(roll);
    const float sine = std::sin(roll);
    const Point middle{STAGE_WIDTH / 2, stage().bottom / 2};
    wash(stage(), [&](Point at, Colour) {
        const float x = (at.x - middle.x) * cosine + (at.y - middle.y) * sine;
        const float y = (at.y - middle.y) * cosine - (at.x - middle.x) * sine;
        // How far out the point is towards each pair of opposite walls.
        const float out[] = {x, (x + y) * DIAGONAL, y, (y - x) * DIAGONAL};
        // The wall a point belongs to is the one it lies farthest out towards.
        const auto wall =
            std::ranges::max_element(out, {}, [](float d) { return std::abs(d); }) - out;
        // At least 1, so that the very middle does not divide by zero.
        const float distance = std::max(std::abs(out[wall]), 1.0f);
        // The closer to the middle, the deeper: 1.9 sections at 100 units out. Light gives out at
        // 8.125 sections, so a disc of about 23 units in the middle stays black.
        const float depth = 190 / distance;
        const float light = unit(1.25f - depth / 6.5f);
        if (light == 0)
            return BLACK;
        const float across = out[(wall + 2) % 4] / distance / HALF_WALL;
        // The opposite wall is 4 further on, which keeps slanted walls odd.
        const int side = static_cast<int>(wall) + (out[wall] < 0 ? 4 : 0);
        return shaft_wall(side, across, depth + travelled, rock, lamps) * (light * light);
    });
}

void Scene::flare(Point centre, float radius, Colour colour) {
    wash(around(centre, radius, radius), [&](Point p, Colour under) {
        // A segment with both ends at the centre gives the distance to a point.
        const float near = unit(1 - distance_to_segment(p, centre, centre) / radius);
        const float heat = near * near;
        // Fully opaque from a heat of 0.5, the inner 29% of the radius; the colour starts to turn
        // white at 0.4.
        return mix(under, mix(colour, WHITE, unit(heat * 2.5f - 1)), unit(heat * 2));
    });
}

void Scene::plate(Area area, Colour metal) {
    wash(area, [&](Point p, Colour) {
        // Scaled back to pixel rows, so the brushing stays one pixel fine at any resolution.
        const float brushing = smooth_noise(p.x / 40, p.y * scale_.y, 2);
        const float stains = fractal_noise(p.x / 45, p.y / 45, 4, 3);
        return metal * (0.78f + 0.14f * brushing + 0.3f * stains);
    });
    image.bevel(pixels(area), static_cast<int>(2 * scale_.x), 0.55f);
}

void Scene::display(Area area, Colour tint) {
    const int edge = static_cast<int>(2 * scale_.x);
    // The edge lies 2 units outside the area, so whoever places a display has to leave room for
    // it.
    image.bevel(pixels(area).inset(-edge), -edge, 0.6f);
    image.vertical_gradient(pixels(area), tint, BLACK);
}

void Scene::rivet(Point centre) {
    wash(around(centre, 4, 4), [&](Point p, Colour under) {
        const float distance = distance_to_segment(p, centre, centre);
        const float light = 0.6f - 0.17f * (p.x - centre.x + p.y - centre.y);
        // A shadow 3 units in radius goes under a head of 2, lit from the top left.
        return mix(under * (1 - 0.6f * coverage(3 - distance)), STEEL * light,
                   coverage(2 - distance));
    });
}

void Scene::darken(Area area, float factor) {
    image.shade(pixels(area), factor);
}

void Scene::letter(std::string_view text, Point centre, Point grid, float slant, auto&& shader) {
    constexpr float GAP = 2;
    constexpr float MIDDLE_ROW = GRID_BASELINE / 2.0f;
    // Starts one gap short, because the last letter has none after it: three letters of width 4
    // come to -2 + 18 = 16.
    float width = -GAP;
    for (const char code : text)
        width += stroke_letter(code).width + GAP;
    float left = centre.x - width * grid.x / 2;
    for (const char code : text) {
        const StrokeLetter shape = stroke_letter(code);
        const float half = shape.width / 2.0f;
        // The margin of 3 is wider than the gap of 2, so neighbouring areas overlap. A shader has
        // to return `under` wherever its own letter leaves no mark.
        const Area area = around({left + half * grid.x, centre.y}, (half + 3) * grid.x, 6 * grid.y);
        wash(area, [&](Point p, Colour under) {
            const float down = p.y - centre.y;
            // Below the centre the grid position moves right, so the letter itself moves left
            // there and leans forward.
            const Point on_grid{(p.x - left + down * slant) / grid.x, down / grid.y + MIDDLE_ROW};
            return shader(shape, on_grid, under);
        });
        left += (shape.width + GAP) * grid.x;
    }
}

void Scene::logo(std::string_view text, Point centre, float height, Colour metal) {
    constexpr float RADIUS = 0.68f;
    constexpr float SLANT = 0.2f;
    // Strokes stick out by RADIUS above and below the grid, and `height` includes that.
    const float step = height / (GRID_BASELINE + 2 * RADIUS);
    const Point grid{step * 1.12f, step};
    // The shadows of the whole line come first, or a letter would darken the one before it.
    letter(text, centre, grid, SLANT, [&](const StrokeLetter& shape, Point p, Colour under) {
        const float distance = shape.distance({p.x - 0.2f, p.y - 0.3f});
        return under * unit((distance - RADIUS - 0.2f) * 1.4f);
    });
    letter(text, centre, grid, SLANT, [&](const StrokeLetter& shape, Point p, Colour under) {
        const float distance = shape.distance(p);
        const float share = coverage((RADIUS - distance) * step);
        if (share == 0)
            return under;
        // The face mirrors a bright sky over a dark horizon; the bevel is lit from the top left.
        const Colour face = p.y < 3.1f ? mix(WHITE, metal, unit(p.y / 3.6f + 0.25f))
                                       : metal * (0.42f + 0.19f * (p.y - 3.1f));
        // Compares distances a tenth of a unit apart, so times 10 gives a slope of about -1 to 1,
        // positive on edges that face the top left.
        const float facing = (shape.distance({p.x - 0.06f, p.y - 0.08f}) - distance) * 10;
        const Colour edge =
            facing > 0 ? mix(metal * 0.7f, WHITE, facing) : metal * (0.7f + 0.45f * facing);
        return mix(under, mix(face, edge, coverage((distance - RADIUS + 0.24f) * step)), share);
    });
}

void Scene::caption(std::string_view text, Point centre, float height, Colour colour) {
    const float step = height / GRID_BASELINE;
    letter(text, centre, {step, step}, 0, [&](const StrokeLetter& shape, Point p, Colour under) {
        const float depth = (0.5f - shape.distance(p)) * step;
        // A dark rim one unit wide keeps the text readable on a bright picture.
        return mix(under * (1 - 0.7f * coverage(depth + 1)), colour, coverage(depth));
    });
}

}  // namespace sample
