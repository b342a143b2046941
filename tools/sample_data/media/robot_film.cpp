// The robots as the ship's scanner sketches them: a few faceted lumps each, in one colour.
#include "sample_data/media/robot_film.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace sample {
namespace {

// The briefing shows 160 x 100 pixels, but a movie is made of whole blocks.
constexpr int WIDTH = 160;
// 12 blocks of 8; the full 100 would end in half a block.
constexpr int HEIGHT = 96;
// At 15 frames a second a turn takes 3.2 seconds, at 7.5 degrees a frame.
constexpr int FRAMES = 48;
constexpr float TURN = 2 * std::numbers::pi_v<float>;

// x to the right, y up, z ahead of the robot.
struct Spot {
    float x;
    float y;
    float z;
};

// One that is off the middle has a twin on the other side.
struct Lump {
    // A lump is an ellipsoid, and `radii` are its half sizes along the three axes before the robot
    // is turned.
    Spot centre;
    Spot radii;
    bool glows = false;
};

struct Sketch {
    Colour colour;
    std::vector<Lump> lumps;
};

// clang-format off
Sketch sketch_of(Robot robot) {
    // Lumps beside the middle are listed once, with a positive x, since draw_sketch() adds the
    // mirrored one. The drone has no case of its own and takes the default, as does any other
    // robot not named here.
    switch (robot) {
    case BOT_GUIDE:
        return {CYAN, {{{0, 0, 0}, {4, 3.5f, 4.5f}}, {{1.4f, 0.8f, 4}, {0.9f, 0.9f, 0.7f}, true},
                       {{5, -1, -1}, {2.5f, 0.5f, 2}}, {{0, 4.5f, -1}, {0.3f, 2, 0.3f}}, {{0, 7, -1}, {0.7f, 0.7f, 0.7f}, true}}};
    case BOT_THIEF:
        return {YELLOW, {{{0, 1, 0}, {2.5f, 2, 6}}, {{0, 1.5f, 5.5f}, {1.4f, 0.5f, 0.7f}, true}, {{0, 1, -6}, {3.5f, 3.5f, 3}},
                         {{3.2f, -1, 3}, {0.6f, 2.5f, 0.6f}}, {{3.2f, -3.5f, 5.5f}, {0.6f, 0.6f, 3}}}};
    case BOT_BOSS_WARDEN:
        return {ORANGE, {{{0, 0, 0}, {5, 6, 4}}, {{0, 2, 3.8f}, {2.4f, 0.8f, 0.8f}, true}, {{6.5f, 3, 0}, {2.8f, 2.5f, 3}},
                         {{7.5f, -2, 2}, {1.6f, 1.8f, 5}}, {{7.5f, -2, 7}, {0.8f, 0.8f, 0.6f}, true}, {{2, 6.5f, -1}, {0.6f, 2, 0.6f}}}};
    case BOT_BOSS_HIVE:
        return {MAGENTA, {{{0, 1, 0}, {6.5f, 5, 6.5f}}, {{0, 1, 6.2f}, {1.8f, 1.8f, 1}, true}, {{0, 6.5f, 0}, {3, 2, 3}},
                          {{6.5f, -2, 5}, {1.5f, 4.5f, 1.5f}}, {{6.5f, -2, -5}, {1.5f, 4.5f, 1.5f}}, {{9, 2, 0}, {2.5f, 1, 2.5f}}}};
    default:
        return {GREEN, {{{0, 0, 0}, {4.5f, 3, 5}}, {{0, 0.5f, 4.7f}, {1.4f, 1.1f, 0.8f}, true}, {{5, 0, -0.5f}, {2, 0.7f, 2}},
                        {{7.5f, 0, 1.5f}, {1.2f, 1.4f, 5}}, {{0, 4, -3}, {0.4f, 2.2f, 2}}}};
    }
}
// clang-format on

struct Facet {
    std::array<Point, 4> corners;
    // Depth of the facet's middle, greater towards the viewer.
    float nearness;
    Colour colour;
};

// Turned by `heading` and seen from a little above; z then points at the viewer.
Spot viewed(Spot p, float heading) {
    // At heading 0 the robot faces the viewer; after a quarter turn its front points right. 0.94
    // and 0.34 are close to the cosine and sine of 20 degrees, so the tilt hardly changes lengths,
    // and points nearer to the viewer come out lower.
    const float x = p.x * std::cos(heading) + p.z * std::sin(heading);
    const float z = p.z * std::cos(heading) - p.x * std::sin(heading);
    return {x, 0.94f * p.y - 0.34f * z, 0.94f * z + 0.34f * p.y};
}

Point projected(Spot p) {
    // The eye is 40 units away, so p.z has to stay below 40. At depth 0 a unit is 190 / 40 = 4.75
    // pixels: x = 10 lands on 80 + 47.5 = 127.5.
    const float scale = 190 / (40 - p.z);
    return {WIDTH / 2.0f + p.x * scale, HEIGHT / 2.0f - p.y * scale * 0.9f};
}

void add_facets(std::vector<Facet>& facets, const Lump& lump, Colour colour, float heading) {
    constexpr int AROUND = 8;
    constexpr int BANDS = 3;
    const auto direction = [](float around, float band) {
        // The half step turns the middle of a facet, not an edge, straight ahead: for a = 1 the
        // middle is at 2 / 8 of a turn, along z.
        const float longitude = TURN * (around + 0.5f) / AROUND;
        // Runs from pole to pole, with band 0 at the bottom. At a pole two corners of a facet
        // meet, which leaves a triangle.
        const float latitude = TURN / 2 * (band / BANDS - 0.5f);
        return Spot{std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                    std::cos(latitude) * std::sin(longitude)};
    };
    const auto surface = [&](float around, float band) {
        const Spot d = direction(around, band);
        const auto [centre, radii, glows] = lump;
        return viewed(
            {centre.x + d.x * radii.x, centre.y + d.y * radii.y, centre.z + d.z * radii.z},
            heading);
    };
    // Facets on the far side are added too; draw_sketch() paints the nearer ones over them.
    for (int a = 0; a < AROUND; a++) {
        for (int b = 0; b < BANDS; b++) {
            // The direction on a plain sphere serves as the normal, so a flattened lump is shaded
            // as if it were round.
            const Spot normal = viewed(direction(a + 0.5f, b + 0.5f), heading);
            // Light comes from the upper left in front. The sum runs from about -0.04 to 0.84, and
            // the floor of 0.1 below keeps facets that are turned away from going black.
            const float light = 0.4f - 0.25f * normal.x + 0.3f * normal.y + 0.2f * normal.z;
            facets.push_back({{projected(surface(a, b)), projected(surface(a + 1, b)),
                               projected(surface(a + 1, b + 1)), projected(surface(a, b + 1))},
                              surface(a + 0.5f, b + 0.5f).z,
                              lump.glows ? WHITE : colour * std::max(light, 0.1f)});
        }
    }
}

Image draw_sketch(const Sketch& sketch, float heading) {
    std::vector<Facet> facets;
    // Taken by copy, since the centre is flipped in place for the twin.
    for (Lump lump : sketch.lumps) {
        add_facets(facets, lump, sketch.colour, heading);
        lump.centre.x = -lump.centre.x;
        // A lump on the middle line would be its own twin, so it is added once.
        if (lump.centre.x != 0)
            add_facets(facets, lump, sketch.colour, heading);
    }
    // Farthest first, so that nearer facets cover them. The lumps are sorted together because they
    // reach into one another.
    std::ranges::stable_sort(facets, {}, &Facet::nearness);

    Image picture(WIDTH, HEIGHT, BLACK);
    for (int x = 0; x < WIDTH; x += 16)
        picture.fill({x, 0, 1, HEIGHT}, GREEN * 0.12f);
    for (int y = 0; y < HEIGHT; y += 16)
        picture.fill({0, y, WIDTH, 1}, GREEN * 0.12f);
    picture.outline(picture.bounds(), GREEN * 0.3f);
    picture.text(3, 3, "SCAN", GREEN * 0.6f);
    for (const Facet& facet : facets)
        picture.polygon(facet.corners, facet.colour);
    return picture;
}

}  // namespace

Film robot_film(Robot robot) {
    const Sketch sketch = sketch_of(robot);
    Film film;
    // The last frame stops 7.5 degrees short of a full turn, so going back to the first is one
    // more even step. The sound stays empty, which makes this a silent film.
    for (int frame = 0; frame < FRAMES; frame++)
        film.frames.push_back(draw_sketch(sketch, TURN * frame / FRAMES).indexed(0));
    return film;
}

}  // namespace sample
