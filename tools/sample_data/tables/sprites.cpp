// Explosions, sparks, shots and the hostage.
#include "sample_data/tables/sprites.h"

#include "sample_data/sounds.h"
#include "sample_data/tables/hardware.h"
#include "sample_data/tables/shading.h"

namespace sample {
namespace {

// Swells, cools from the outside and falls into rags. Black stands for the colours of fire.
Image fireball(Colour tint, float age, int size, int seed) {
    // hot() would leave a black tint black up to a heat of 0.6, so black can serve as the sign for
    // fire().
    const bool fiery = tint.r + tint.g + tint.b == 0;
    // Grows from 0.3 to 0.92 of the picture, quickly at first: a quarter of the way through it is
    // already 0.61.
    const float reach = 0.3f + 0.62f * std::sqrt(age);
    return shaded(size, size, [&](float u, float v) {
        const float x = (u - 0.5f) / reach;
        const float y = (v - 0.5f) / reach;
        // Coordinates are divided by the reach, so the billows swell with the ball. Adding 20
        // keeps them positive, since 6 * x is never below -10.
        const float billow = fractal_noise(6 * x + 20, 6 * y + 20 + age, seed, 3);
        const float depth = 1 - radius_at(u, v) / reach + 0.7f * (billow - 0.55f);
        // The last test does the tearing: its limit passes 0 at age 0.52 and reaches 0.72 at the
        // end, so more and more of the thin places turn clear.
        if (depth < 0 || radius_at(u, v) > 1 || billow < 1.5f * (age - 0.52f))
            return CLEAR;
        const float heat = 0.3f + 1.1f * depth * (1 - age) + 0.9f * (billow - 0.5f) - 0.18f * age;
        return fiery ? fire(heat) : hot(tint, heat + 0.15f);
    });
}

Image sparks(Colour tint, float age) {
    constexpr int SIZE = 40;
    constexpr int RAYS = 14;
    constexpr Point CENTRE{SIZE / 2.0f, SIZE / 2.0f};
    // The core opens at 0.32, is widest at age 0.36 and is gone from about 0.95, when this value
    // falls below 0. No pixel then passes r < core, so the division by it is never reached with 0.
    const float core = 0.55f * wave(0.1f + 0.42f * age);
    Image image = shaded(SIZE, SIZE, [&](float u, float v) {
        const float r = radius_at(u, v);
        return r < core ? hot(tint, 1.35f - 0.8f * r / core - 0.5f * age) : CLEAR;
    });
    for (int ray = 0; ray < RAYS; ray++) {
        // Neither noise call depends on the age, so each ray keeps its direction and length factor
        // from frame to frame.
        const float turns = (ray + hash_noise(ray, 0, 3)) / RAYS;
        const float reach = (11 + 8 * hash_noise(ray, 1, 3)) * (0.45f + 0.55f * age);
        // The inner end moves from 0.3 of the reach at the start to the whole reach at age 1, so
        // rays fly outwards and shrink to nothing.
        image.line(polar(CENTRE, reach * (0.3f + 0.7f * age), turns), polar(CENTRE, reach, turns),
                   hot(tint, 0.95f - 0.5f * age), 1.3f);
    }
    return image;
}

// A whirl that opens and closes again, where something comes or goes.
Image whirl(Colour tint, float age) {
    // Goes from 0.25 up to 1 at half the age and back to 0.25.
    const float reach = 0.25f + 0.75f * wave(age / 2);
    return texture([&](float u, float v) {
        const float r = radius_at(u, v) / reach;
        // Three arms; the whole number avoids a seam where turn_at jumps. Subtracting twice the
        // age moves the pattern round as it plays.
        const float arm = wave(3 * turn_at(u, v) + 1.3f * r - 2 * age);
        const float heat = 1.15f - r + 0.35f * arm;
        // Near the middle, up to r = 0.16, every arm value passes. Further out the limit rises to
        // 0.75 at the rim, leaving narrow arms.
        return r < 1 && arm > 2.1f * r - 1.35f ? hot(tint, 0.25f + 0.7f * heat) : CLEAR;
    });
}

Image lightning_ball(float phase) {
    Image image = glow_ball(BLUE, phase);
    // Each phase gives its own seed, so the forks jump between frames, yet the same phase always
    // draws the same picture.
    const int seed = static_cast<int>(phase * 100);
    for (int fork = 0; fork < 5; fork++) {
        const float turns = hash_noise(fork, 0, seed);
        const Point bend = polar({16, 16}, 9, turns + 0.08f);
        image.line({16, 16}, bend, WHITE);
        image.line(bend, polar({16, 16}, 15, turns), mix(CYAN, WHITE, 0.6f));
    }
    return image;
}

Image snow(float phase) {
    Image image = blank_texture();
    image.paint(WHOLE, [&](int x, int y) {
        // Halving x as a whole number makes grains two pixels wide and one high.
        return WHITE * (0.8f * hash_noise(x / 2, y, static_cast<int>(phase * 100)));
    });
    return image;
}

// A miner in a pressure suit, waving.
Image hostage(float phase) {
    const Skin suit = paint(ORANGE);
    const Skin pale = paint(WHITE * 0.95f);
    const Vec elbow{0.42, 0.48, 0};
    // The forearm swings 28 degrees to either side about the elbow, and hand and glove follow it.
    // A phase of 1 matches phase 0, so the waving loops smoothly.
    const Vec hand = elbow + turned(Vec{0, 0.36, 0}, {0, 0, 28 * wave(phase)});
    // The picture looks along z, so the side towards the viewer is at negative z, where the visor
    // and the green light sit.
    Solids figure{
        loft(8, suit, {{-0.15, 0.2, 0.14}, {0.3, 0.24, 0.16}, {0.46, 0.17, 0.12}}).upright(),
        box(MACHINERY, {0.22, 0.04, 0.16}).at({0, -0.12, 0}),
        box(light(GREEN), {0.07, 0.04, 0.02}).at({0, 0.22, -0.17}),
        ball(pale, 0.21, 8).at({0, 0.64, 0}),
        box(GLASS, {0.12, 0.07, 0.03}).at({0, 0.65, -0.2}),
        beam(suit, {0.2, 0.35, 0}, elbow, 0.07, 0.06, 6),
        beam(suit, elbow, hand, 0.06, 0.05, 6),
        ball(pale, 0.08).at(hand),
        beam(suit, {-0.25, 0.38, 0}, {-0.36, -0.12, 0}, 0.07, 0.055, 6),
        ball(pale, 0.08).at({-0.37, -0.17, 0})};
    // One pass for each leg. The boots reach down to -0.99, just within the reach of 1 given to
    // portrait.
    for (const float side : {-1, 1}) {
        figure.push_back(
            beam(suit, {0.11f * side, -0.14, 0}, {0.16f * side, -0.85, 0}, 0.1, 0.075, 6));
        figure.push_back(box(pale, {0.1, 0.07, 0.12}).at({0.17f * side, -0.92, 0}));
    }
    return portrait(figure, TEXTURE_SIZE, TEXTURE_SIZE, {1, 1});
}

// Turns recipes for pictures into numbered clips. Everything goes through add, and explosion,
// impact, passage, shot and mine only fix the frames, light and painter. It holds a reference, so
// the tables must outlive it.
class ClipMaker {
public:
    explicit ClipMaker(Tables& tables) : tables_(tables) {}

    ClipRecord& add(int number, int frames, float play_time, float light, auto&& paint,
                    int storage = RUN_LENGTH) {
        const std::string name = "clip" + std::to_string(number);
        // Replaces the whole record, so extras such as the sound have to be set afterwards,
        // through the reference that is returned. The time is stored per frame: 1.1 over 16 frames
        // is about 0.069.
        return tables_.clips[number] = {tables_.add_frames(name, frames, storage, paint),
                                        play_time / frames, light};
    }

    ClipRecord& explosion(int number, int frames, float play_time, int size, Colour tint = BLACK) {
        // Light grows with the size, 80 pixels giving 3.3. The clip's number is the seed of the
        // noise, so explosions differ in shape.
        return add(number, frames, play_time, size / 24.0f,
                   [&](float age) { return fireball(tint, age, size, number); });
    }

    void impact(int number, Colour tint, float play_time = 0.3f) {
        add(number, 7, play_time, 0.8f, [&](float age) { return sparks(tint, age); });
    }

    ClipRecord& passage(int number, Colour tint, float play_time) {
        return add(number, 12, play_time, 2, [&](float age) { return whirl(tint, age); });
    }

    void shot(int number, Colour tint) {
        add(number, 4, 0.25f, 1, [&](float phase) { return glow_ball(tint, phase); });
    }

    // A quarter turn brings a mine back to the same picture.
    void mine(int number, int weapon) {
        add(number, 8, 0.6f, 0.3f, [&](float phase) {
            const Solids spun = turned(missile_shape(weapon), {0, 90 * phase});
            // Tipping comes after the spin, so the mine turns about its own axis and is seen a
            // little from above.
            return portrait(turned(spun, {-20}), 40, 40, {1, 1});
        });
    }

private:
    Tables& tables_;
};

}  // namespace

Image orb(Colour colour, float phase, int size) {
    // The ball stops at 0.8 to leave room for the halo, whose outer edge is at 1.22 * 0.8 = 0.976.
    constexpr float EDGE = 0.8f;
    return shaded(size, size, [&](float u, float v) {
        const float r = radius_at(u, v) / EDGE;
        if (r > 1) {
            const bool in_halo = r > 1.1f && r < 1.22f && wave(3 * turn_at(u, v) - phase) > 0.2f;
            return in_halo ? hot(colour, 0.75f) : CLEAR;
        }
        // The height of a unit sphere above this pixel; the test for r > 1 must come first to keep
        // the root real. With it the longitude can be found, which crowds the bands together
        // towards the sides.
        const float bulge = std::sqrt(1 - r * r);
        const float longitude = std::atan2(2 * (u - 0.5f) / EDGE, bulge) / TURN;
        const float bands = wave(4 * longitude + 1.5f * v + phase);
        const float gleam = std::max(1 - 4 * radius_at(u + 0.13f, v + 0.15f), 0.0f);
        return hot(colour,
                   0.25f + 0.4f * bulge + 0.1f * bands + 0.6f * gleam + 0.4f * std::pow(r, 12.0f));
    });
}

Image glow_ball(Colour colour, float phase) {
    return shaded(32, 32, [&](float u, float v) {
        const float turns = turn_at(u, v);
        // Five and eight lobes drift in opposite directions, which makes the edge flicker. Whole
        // numbers close the outline, and it stays between 0.66 and 0.98, inside the picture.
        const float edge =
            0.82f + 0.09f * wave(5 * turns + phase) + 0.07f * wave(8 * turns - phase);
        const float r = radius_at(u, v) / edge;
        return r < 1 ? hot(colour, 1.25f - 0.85f * r) : CLEAR;
    });
}

// Adds the clips of both games first and returns before those that only the second one has, so a
// new clip for both belongs above that return.
void add_sprites(Tables& tables) {
    ClipMaker make(tables);
    make.explosion(VCLIP_BIG_EXPLOSION, 16, 1.1f, 80).sound = SOUND_BIG_EXPLOSION;
    make.explosion(VCLIP_ROBOT_EXPLOSION, 14, 0.8f, 64).sound = SFX_ROBOT_EXPLOSION;
    make.explosion(VCLIP_SMALL_EXPLOSION, 10, 0.5f, 40).sound = SFX_SMALL_EXPLOSION;
    make.explosion(VCLIP_LAVA_HIT, 10, 0.7f, 48, ORANGE);
    make.explosion(VCLIP_LIGHT_BREAKS, 10, 0.5f, 48, CYAN).sound = SFX_MONITOR_BREAKS;
    make.impact(VCLIP_PLAYER_HIT, mix(BLUE, WHITE, 0.2f));
    make.impact(VCLIP_MUZZLE_FLASH, YELLOW, 0.12f);
    make.impact(VCLIP_ORANGE_SPARKS, ORANGE);
    make.impact(VCLIP_BLUE_SPARKS, CYAN);
    make.impact(VCLIP_GREEN_SPARKS, GREEN);
    make.impact(VCLIP_VIOLET_SPARKS, MAGENTA);
    make.passage(VCLIP_ROBOT_APPEARS, MAGENTA, 1.5f).sound = SFX_ROBOT_APPEARS;
    make.passage(VCLIP_PLAYER_APPEARS, CYAN, 0.8f).sound = SFX_SHIP_APPEARS;
    make.passage(VCLIP_POWERUP_VANISHES, YELLOW, 0.5f);
    make.shot(VCLIP_PLASMA, GREEN);
    make.shot(VCLIP_FIERY_BOLT, ORANGE);
    make.shot(VCLIP_SMART_BLOB, YELLOW);
    make.shot(VCLIP_HOSTILE_BLOB, RED);
    make.mine(VCLIP_PROXIMITY_BOMB, WEAPON_PROXIMITY);
    // add divides the play time by the frames, so multiplying by 8 here leaves exactly
    // HOSTAGE_FRAME_TIME for each.
    make.add(HOSTAGE_VCLIP, 8, 8 * from_fix(HOSTAGE_FRAME_TIME), 0, hostage).rod = true;
    if (!tables.second_game())
        return;
    make.add(VCLIP_OMEGA, 4, 0.2f, 1, lightning_ball);
    make.mine(VCLIP_SMART_MINE, WEAPON_SMART_MINE);
    make.explosion(VCLIP_FLASH_BLAST, 8, 0.4f, 64, WHITE);
    make.explosion(VCLIP_WATER_HIT, 8, 0.5f, 40, BLUE);
    make.explosion(VCLIP_AFTERBURNER_BLOB, 8, 0.5f, 20, ORANGE);
    // Stored PLAIN, unlike the other clips here, which take the default RUN_LENGTH; snow paints
    // every pixel.
    make.add(VCLIP_WINDOW_STATIC, 6, 0.5f, 0, snow, PLAIN);
}

}  // namespace sample
