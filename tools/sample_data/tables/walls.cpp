// The base textures: rock, built walls, grates, liquids and fields.
#include "sample_data/tables/walls.h"

#include "sample_data/sounds.h"
#include "sample_data/tables/records.h"
#include "sample_data/tables/shading.h"

namespace sample {
namespace {

constexpr float TEXEL = 1.0f / TEXTURE_SIZE;

// Lights a height field from the top left.
Image relief(float steepness, auto&& height, auto&& colour) {
    // A point higher than its upper left neighbour faces the light and brightens: with a steepness
    // of 3.6, a rise of 0.1 gives a factor of 1.36. `height` is also asked for points one texel
    // beyond the left and top edges, so it has to accept slightly negative coordinates and wrap
    // there, or a seam shows.
    return texture([&](float u, float v) {
        const float here = height(u, v);
        const float slope = here - height(u - TEXEL, v - TEXEL);
        return colour(u, v, here) * std::clamp(1 + steepness * slope, 0.45f, 1.5f);
    });
}

// Takes seeds `seed` to `seed + 3`. Callers keep them at least four apart, so that one rock does
// not repeat another's noise.
Image rock(Colour colour, Colour vein, int cells, int seed) {
    const auto height = [&](float u, float v) {
        // Bending the lookup with noise keeps the cracks from running straight. The cap of 0.45 on
        // the distance to the edge flattens the middle of each shard, so only the cracks are cut
        // in.
        const float warp = 0.14f * tiled_noise(u, v, 4, seed + 1);
        const Shard shard = shard_at(u + warp, v - warp, cells, seed);
        return 0.55f * std::min(shard.to_edge, 0.45f) + 0.7f * tiled_noise(u, v, 4, seed + 2, 4);
    };
    return relief(3.6f, height, [&](float u, float v, float level) {
        // Veins appear only where the noise passes 0.55 and are pure `vein` from 0.75 up, with a
        // blend between.
        const float share = std::clamp(5 * (tiled_noise(u, v, 3, seed + 3) - 0.55f), 0.0f, 1.0f);
        return mix(colour, vein, share) * (0.42f + 0.55f * level);
    });
}

Image sandstone() {
    const auto height = [](float u, float v) {
        // Five layers from top to bottom, bent by noise. Each rises over its first quarter and is
        // then level, so the drop where `fraction` wraps becomes a dark ledge under relief's
        // light. The factors 5 and 3 on `v` are whole numbers, which keeps the pattern tiling.
        const float layer = fraction(5 * v + 0.9f * tiled_noise(u, v, 3, 21));
        return 0.3f * std::min(layer * 4, 1.0f) + 0.6f * tiled_noise(u, 3 * v, 4, 22);
    };
    return relief(1.8f, height,
                  [](float, float, float level) { return SAND * (0.35f + 0.55f * level); });
}

Image facets(Colour colour, int cells, int seed, float rim) {
    return texture([&](float u, float v) {
        const Shard shard = shard_at(u, v, cells, seed);
        // The gleam is strongest on a crack and gone a ninth of a cell away from it.
        const float gleam = rim * std::max(1 - 9 * shard.to_edge, 0.0f);
        return colour * (0.3f + 0.25f * shard.shade + 0.4f * tiled_noise(u, v, 4, seed) + gleam);
    });
}

Image gravel() {
    // The square root climbs steeply at the crack and levels off inward, which rounds the pebbles.
    // The colour below has to use the same cells and seed, 9 and 31, or the shades would not line
    // up with the outlines.
    const auto height = [](float u, float v) { return std::sqrt(shard_at(u, v, 9, 31).to_edge); };
    return relief(0.8f, height, [](float u, float v, float level) {
        return STONE * (0.25f + 0.3f * level + 0.2f * shard_at(u, v, 9, 31).shade);
    });
}

Image ember_rock() {
    Image image = rock(STONE * 0.5f, RUST * 0.5f, 4, 40);
    image.paint(WHOLE, [&](int x, int y) {
        const float u = x * TEXEL;
        const float v = y * TEXEL;
        const float warp = 0.12f * tiled_noise(u, v, 4, 41);
        // Where the noise is under 0.25 the width is negative. The gap is never below zero, so
        // there the crack stays closed and the rock shows.
        const float width = 0.22f * (tiled_noise(u, v, 3, 45) - 0.25f);
        const float gap = shard_at(u + warp, v - warp, 3, 44).to_edge;
        // The glow falls from 0.55 in the middle of the crack to 0.15 at its rim. The division is
        // reached only when `width` is greater than a gap of at least zero, so it never divides by
        // zero.
        return gap < width ? fire(0.55f - 0.4f * gap / width) : image.at(x, y);
    });
    return image;
}

Image weathered(Image image, int seed, float strength = 0.16f) {
    image.noise(WHOLE, strength, 4, seed, 4);
    return image;
}

void add_plate(Image& image, Rect area, int seed) {
    // The brightness, between 0.88 and 1.12, depends only on the plate's corner and the seed, so
    // the same plate comes out alike every time.
    image.shade(area, 0.88f + 0.24f * hash_noise(area.x, area.y, seed));
    image.bevel(area, 1, 0.45f);
}

Image blocks() {
    Image image = blank_texture(STONE * 0.62f);
    for (int row = 0; row < 4; row++) {
        // Odd rows start half a block to the left, at -16. The mask turns -16 into 48, so the two
        // halves of the block that crosses the texture's edge get the same shade and join up when
        // tiled.
        for (int x = -16 * (row % 2); x < TEXTURE_SIZE; x += 32) {
            image.shade({x, 16 * row, 32, 16}, 0.85f + 0.3f * hash_noise(x & 63, row, 50));
            image.bevel({x, 16 * row, 32, 16}, 2, 0.3f);
        }
    }
    return weathered(image, 51, 0.3f);
}

Image pipes() {
    struct Pipe {
        int x;
        int width;
        Colour colour;
        int collar;
    };
    Image image = blank_texture(STEEL * 0.2f);
    for (const Pipe pipe : {Pipe{2, 14, STEEL, 10},
                            {18, 7, RUST, 40},
                            {27, 7, RUST, 46},
                            {37, 16, TEAL, 26},
                            {56, 6, STEEL, 54}}) {
        image.paint({pipe.x, 0, pipe.width, TEXTURE_SIZE}, [&](int x, int) {
            // Across a pipe 14 wide the argument goes from 0.05 to 0.48, so one half cycle of
            // `wave` spans the pipe and gives it a single rounded highlight.
            return pipe.colour * (0.25f + 0.5f * wave((x - pipe.x + 1.5f) / (2 * pipe.width + 2)));
        });
        image.shade({pipe.x - 1, pipe.collar, pipe.width + 2, 5}, 1.2f);
        image.bevel({pipe.x - 1, pipe.collar, pipe.width + 2, 5}, 1, 0.5f);
    }
    return weathered(image, 52);
}

Image ribs() {
    Image image = blank_texture(STEEL * 0.36f);
    for (int y = 0; y < TEXTURE_SIZE; y += 8)
        image.bevel({0, y, TEXTURE_SIZE, 8}, 1, 0.25f);
    for (const int x : {10, 42}) {
        // The shadow lies to the right of the rib, in keeping with light from the top left.
        image.shade({x + 12, 0, 3, TEXTURE_SIZE}, 0.6f);
        image.fill({x, 0, 12, TEXTURE_SIZE}, STEEL * 0.62f);
        // Starting at -2 with a height of 68 puts the top and bottom bevels outside the picture,
        // so the rib runs on unbroken from one tile to the next.
        image.bevel({x, -2, 12, 68}, 2, 0.5f);
        add_rivets(image, {x + 3, 15, 6, 34});
    }
    return weathered(image, 53);
}

Image circuits() {
    Image image = blank_texture(TEAL * 0.28f);
    for (int i = 0; i < 16; i++) {
        const auto place = [&](int n) {
            // Snaps to a grid five pixels apart: a hash of 0.5 gives 4.5 + 5 * 6 = 34.5. Traces
            // therefore run along shared tracks. They are drawn before the chips, which cover
            // whatever passes beneath them.
            return 4.5f + 5 * static_cast<int>(12 * hash_noise(i, n, 54));
        };
        const Point from{place(0), place(1)};
        const Point to{place(2), place(3)};
        image.line(from, {to.x, from.y}, TEAL * 0.6f);
        image.line({to.x, from.y}, to, TEAL * 0.6f);
        image.disc(to, 1.6f, SAND * 0.9f);
    }
    for (const Rect chip : {Rect{9, 10, 16, 11}, {38, 34, 13, 18}, {12, 42, 11, 9}}) {
        image.fill(chip, STEEL * 0.3f);
        image.bevel(chip, 1, 0.6f);
    }
    image.bevel(WHOLE, 2);
    return image;
}

Image floor_plate() {
    Image image = blank_texture(WHITE * 0.42f);
    for (int i = 0; i < 64; i++) {
        const int row = i / 8;
        const Point p{4.0f + i % 8 * 8, 4.0f + row * 8};
        // Adding the row number makes the treads lean alternately both across and down. Tread 9,
        // for example, is in row 1, and 9 + 1 is even, so it leans by -2. The dark line goes
        // first, one pixel lower, so that the light one leaves it showing as a shadow.
        const float lean = (i + i / 8) % 2 ? 2 : -2;
        image.line({p.x - 2, p.y - lean + 1}, {p.x + 2, p.y + lean + 1}, WHITE * 0.26f, 1.5f);
        image.line({p.x - 2, p.y - lean}, {p.x + 2, p.y + lean}, WHITE * 0.58f, 1.5f);
    }
    image.bevel(WHOLE);
    return weathered(image, 55, 0.25f);
}

Image floor_tiles() {
    Image image = blank_texture();
    for (int i = 0; i < 16; i++) {
        const Rect tile{i % 4 * 16, i / 4 * 16, 16, 16};
        // With four tiles to a row, `i % 2` alone would give columns of one colour; `i / 4` shifts
        // every other row to make a chequerboard.
        image.fill(tile, (i + i / 4) % 2 ? STONE * 0.52f : STEEL * 0.42f);
        add_plate(image, tile, 56);
    }
    return weathered(image, 57, 0.2f);
}

void add_louvres(Image& image, Rect area) {
    // Slats repeat every four rows, at 0.3, 0.57, 0.84 and 1.11 of the brightness beneath, so
    // heights that are multiples of four end on a whole slat. The bevel is sunken and sits one
    // pixel outside the area.
    for (int y = area.y; y < area.y + area.h; y++)
        image.shade({area.x, y, area.w, 1}, 0.3f + 0.27f * ((y - area.y) % 4));
    image.bevel(area.inset(-1), -1);
}

Image vents() {
    Image image = blank_texture(STEEL * 0.52f);
    for (const int y : {0, 32}) {
        add_plate(image, {0, y, 64, 32}, 58);
        add_louvres(image, {6, y + 6, 23, 20});
        add_louvres(image, {35, y + 6, 23, 20});
    }
    return weathered(image, 59);
}

Image hazard_wall() {
    Image image = panelling(STEEL * 0.75f);
    image.paint({0, 20, 64, 24}, [](int x, int y) { return hazard_stripes((x + y) / 16.0f); });
    image.bevel({-2, 19, 68, 26});
    return weathered(image, 60, 0.2f);
}

// A plate with a sunken window, behind which `inside(u, v)` shows.
Image windowed(Colour colour, std::initializer_list<Rect> windows, auto&& inside) {
    // The plate is weathered before the windows are painted, so the noise leaves what shows
    // through them alone. The seed is fixed, so the plate is identical in all frames of an
    // animation and only the windows change. `inside` gets coordinates of the whole texture, not
    // of its window.
    Image image = weathered(blank_texture(colour), 61);
    image.bevel(WHOLE, 2);
    add_rivets(image, WHOLE.inset(3));
    for (const Rect window : windows) {
        image.bevel(window.inset(-2), -2, 0.5f);
        image.paint(window, [&](int x, int y) { return inside(x * TEXEL, y * TEXEL); });
    }
    return image;
}

Image reactor_wall() {
    return windowed(STEEL * 0.4f, {{10, 8, 6, 48}, {29, 8, 6, 48}, {48, 8, 6, 48}},
                    [](float, float v) { return hot(RED, 0.3f + 0.32f * wave(v / 2)); });
}

Image light_panel() {
    return windowed(STEEL * 0.55f,
                    {{8, 8, 21, 21}, {35, 8, 21, 21}, {8, 35, 21, 21}, {35, 35, 21, 21}},
                    [](float u, float v) { return WHITE * (1.02f - 0.16f * radius_at(u, v)); });
}

Image energy_wall(float phase) {
    return windowed(SAND * 0.55f, {{9, 7, 18, 50}, {37, 7, 18, 50}}, [&](float u, float v) {
        // The factor 2.29 and offset 0.13 are fitted to the two windows: across each, the fraction
        // goes from about 0.19 to 0.80 and passes 0.5 near the middle, which folds the waves into
        // chevrons. If the windows move, both numbers have to change with them.
        return fire(0.62f +
                    0.17f * wave(3 * v + phase + 2 * std::abs(fraction(u * 2.29f - 0.13f) - 0.5f)));
    });
}

Image robot_maker(float phase) {
    return windowed(STEEL * 0.35f, {WHOLE.inset(9)}, [&](float u, float v) {
        // Taking the larger of the two distances gives square rings. Adding `phase` to the wave
        // makes them close in on the middle, and one whole cycle brings back the first frame.
        const float ring = std::max(std::abs(u - 0.49f), std::abs(v - 0.49f));
        return hot(VIOLET, 0.55f - 0.6f * ring + 0.25f * wave(6 * ring + phase));
    });
}

Image conveyor() {
    Image image = texture([](float u, float v) {
        // Two chevrons fit the height, pointing up, and stop 0.3 either side of the middle. The
        // picture itself is still; its record's `slide` is set in add_moving_walls.
        const bool chevron =
            fraction(2 * v - std::abs(u - 0.5f)) < 0.16f && std::abs(u - 0.5f) < 0.3f;
        return chevron ? YELLOW * 0.6f : WHITE * (0.2f + 0.12f * fraction(16 * v));
    });
    for (const int x : {0, 57}) {
        image.fill({x, 0, 7, 64}, STEEL * 0.55f);
        image.bevel({x, -2, 7, 68}, 2);
    }
    return weathered(image, 62);
}

Image grate() {
    return weathered(texture([](float u, float v) {
                         const float rising = fraction(4 * (u + v));
                         const float falling = fraction(4 * (u - v));
                         if (std::min({u, v, 1 - u, 1 - v}) < 3 * TEXEL)
                             return STEEL * 0.55f;
                         // The smaller fraction decides which of the two crossing bars is on top.
                         // A bar fades from 0.8 at one side to 0.4 at the other, and what lies
                         // outside both is a hole.
                         const float across = std::min(rising, falling);
                         return across < 0.2f ? STEEL * (0.8f - 2 * across) : CLEAR;
                     }),
                     63);
}

Image bars() {
    Image image = texture([](float u, float) {
        const float across = fraction(5 * u + 0.65f);
        return across < 0.32f ? RUST * (0.8f - 1.4f * across) : CLEAR;
    });
    for (const int y : {0, 29, 59}) {
        image.fill({0, y, 64, 5}, RUST * 0.55f);
        image.bevel({-1, y, 66, 5});
    }
    return weathered(image, 64, 0.3f);
}

// Noise that sways in a loop.
float swirl(float u, float v, float phase, int cells, int seed) {
    // `phase` enters only through `wave`, so the last frame leads back into the first. The quarter
    // cycle between the axes makes points circle by about two pixels instead of sliding to and fro
    // along a line.
    return tiled_noise(u + 0.035f * wave(2 * v + phase), v + 0.035f * wave(2 * u + phase + 0.25f),
                       cells, seed);
}

Image lava(float phase) {
    return texture([&](float u, float v) {
        const float level = swirl(u, v, phase, 4, 65);
        // Brightest where the noise crosses 0.5, which draws thin glowing lines; a level of 0.6 is
        // already down from 0.72 to 0.48 before the shimmer.
        return fire(0.72f - 2.4f * std::abs(level - 0.5f) + 0.06f * wave(3 * level + phase));
    });
}

Image water(float phase) {
    return texture([&](float u, float v) {
        // Crests exist only within a ninth of the level 0.5, and squaring them below narrows them
        // further. The swell under them swaps `u` and `v`, so it does not move in step with them.
        const float crest = std::max(1 - 9 * std::abs(swirl(u, v, phase, 4, 66) - 0.5f), 0.0f);
        return hot(BLUE, 0.3f + 0.2f * swirl(v, u, phase, 3, 67) + 0.33f * crest * crest);
    });
}

Image force_field(float phase) {
    return texture([&](float u, float v) {
        // The noise wraps in `u` and the added phase wraps in `fraction`, so both are back where
        // they began after a full loop. Arcs take precedence over the mesh, peaking at 0.12 and
        // fading to 0.4 at their edges.
        const float arc = fraction(4 * v + 1.2f * tiled_noise(u + phase, v, 4, 68) + phase);
        const bool mesh = fraction(8 * u) < 0.12f;
        if (arc < 0.24f)
            return hot(CYAN, 1 - 5 * std::abs(arc - 0.12f));
        return mesh ? hot(BLUE, 0.55f + 0.15f * wave(v - phase)) : CLEAR;
    });
}

Image sparkles(float phase) {
    Image image = blank_texture();
    for (int i = 0; i < 36; i++) {
        // Centres lie from 3.5 to 60.5, so arms of up to 2.6 stay inside the texture and are not
        // cut off at its edge.
        const Point p{3.5f + static_cast<int>(58 * hash_noise(i, 0, 69)),
                      3.5f + static_cast<int>(58 * hash_noise(i, 1, 69))};
        const float size = 2.6f * wave(phase + hash_noise(i, 2, 69));
        // Each spark has its own offset in the cycle and is out for part of it. Without this check
        // a negative size would draw the same cross with its ends swapped.
        if (size <= 0)
            continue;
        image.line({p.x - size, p.y}, {p.x + size, p.y}, YELLOW);
        image.line({p.x, p.y - size}, {p.x, p.y + size}, YELLOW);
        image.disc(p, 0.6f, WHITE);
    }
    return image;
}

TextureRecord& add_still(Tables& tables, Texture number, const Image& image) {
    tables.textures[number].bitmap = tables.add_bitmap("wall" + std::to_string(number), image);
    return tables.textures[number];
}

// Paints eight frames, uses the first as the texture's own bitmap and ties the texture and its
// effect to each other. The returned record already has its effect number, which add_moving_walls
// needs to set a sound on it.
TextureRecord& add_animated(Tables& tables, Texture number, float frame_time, int storage,
                            auto&& paint) {
    const std::vector<int> frames =
        tables.add_frames("wall" + std::to_string(number), 8, storage, paint);
    const EffectRecord effect{.clip = {frames, frame_time}, .wall_texture = number};
    TextureRecord& record = tables.textures[number];
    record.bitmap = frames[0];
    // In the second game the blue goal's effect has a fixed slot. It is written directly, so
    // add_effect's counter does not advance.
    if (number == TEX_GOAL_BLUE && tables.second_game())
        tables.effects[record.effect = EFFECT_GOAL] = effect;
    else
        record.effect = tables.add_effect(effect);
    return record;
}

void add_moving_walls(Tables& tables) {
    TextureRecord& molten = add_animated(tables, TEX_LAVA, 0.16f, UNLIT, lava);
    molten.flags = TextureRecord::LAVA;
    molten.damage = 12;
    add_animated(tables, TEX_WATER, 0.14f, PLAIN, water).flags = TextureRecord::WATER;
    TextureRecord& field = add_animated(tables, TEX_FORCE_FIELD, 0.07f, UNLIT, force_field);
    field.flags = TextureRecord::FORCE_FIELD;
    if (tables.second_game())
        tables.effects[field.effect].sound = SOUND_FORCE_FIELD_HUM;
    add_animated(tables, TEX_ENERGY, 0.08f, UNLIT | RUN_LENGTH, sparkles);
    add_animated(tables, TEX_ENERGY_WALL, 0.1f, PLAIN, energy_wall);
    add_animated(tables, TEX_ROBOT_MAKER, 0.1f, PLAIN, robot_maker);
    add_animated(tables, TEX_GOAL_BLUE, 0.1f, PLAIN, [](float phase) {
        return goal_wall(BLUE, phase);
    }).flags = TextureRecord::BLUE_GOAL;
    add_animated(tables, TEX_GOAL_RED, 0.1f, PLAIN, [](float phase) {
        return goal_wall(RED, phase);
    }).flags = TextureRecord::RED_GOAL;
    add_still(tables, TEX_CONVEYOR, conveyor()).slide = 0.5f;
}

}  // namespace

// Scatters one point in each cell and looks at the nine cells round the sample. `to_edge` is the
// distance to the second nearest point less that to the nearest, so it is zero on the border
// between two shards and never negative.
Shard shard_at(float u, float v, int cells, int seed) {
    const float x = fraction(u) * cells;
    const float y = fraction(v) * cells;
    float nearest = 9;
    float second = 9;
    float shade = 0;
    for (int i = 0; i < 9; i++) {
        const int column = static_cast<int>(x) + i % 3 - 1;
        const int row = static_cast<int>(y) + i / 3 - 1;
        const auto random = [&](int n) {
            // Cell numbers wrap only for the hash: with four cells, column -1 borrows the point of
            // column 3. The distances below use the unwrapped column, so shards carry on across
            // the texture's edge. Multiplying the seed by 3 gives each seed three numbers of its
            // own.
            return hash_noise((column + cells) % cells, (row + cells) % cells, seed * 3 + n);
        };
        const float dx = column + random(0) - x;
        const float dy = row + random(1) - y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // This has to come before `nearest` changes: when a closer point turns up, the old nearest
        // becomes the second.
        second = std::min(second, std::max(nearest, distance));
        if (distance < nearest) {
            nearest = distance;
            shade = random(2);
        }
    }
    return {second - nearest, shade};
}

Image grey_rock() {
    return rock(STONE, WHITE * 0.66f, 4, 1);
}

Image brown_rock() {
    return rock(RUST, STONE * 0.85f, 3, 5);
}

Image panelling(Colour colour) {
    Image image = blank_texture(colour * 0.62f);
    for (const Rect area :
         {Rect{0, 0, 40, 32}, {40, 0, 24, 32}, {0, 32, 24, 32}, {24, 32, 40, 32}}) {
        add_plate(image, area, 70);
        add_rivets(image, area.inset(3));
    }
    image.bevel({9, 9, 22, 14}, -1, 0.3f);
    add_louvres(image, {34, 42, 20, 12});
    return weathered(image, 71);
}

Image goal_wall(Colour colour, float phase) {
    return windowed(STEEL * 0.45f, {WHOLE.inset(7)}, [&](float u, float v) {
        // `windowed` passes the corner of each pixel; half a texel more is its middle, which keeps
        // the rings symmetrical.
        return hot(colour,
                   0.5f + 0.22f * wave(2.5f * radius_at(u + TEXEL / 2, v + TEXEL / 2) + phase));
    });
}

void add_walls(Tables& tables) {
    // Bitmaps are numbered in the order of this list, and the moving walls' frames follow them.
    const std::pair<Texture, Image> stills[] = {
        {TEX_ROCK_GREY, grey_rock()},
        {TEX_ROCK_BROWN, brown_rock()},
        {TEX_ROCK_RED, rock(mix(RUST, RED, 0.25f) * 0.9f, RUST, 5, 9)},
        {TEX_ROCK_GREEN, rock(MOSS * 0.9f, STONE * 0.8f, 4, 13)},
        {TEX_ROCK_DARK, rock(STEEL * 0.62f, WHITE * 0.4f, 5, 17)},
        {TEX_SANDSTONE, sandstone()},
        {TEX_ICE, facets(mix(STEEL, WHITE, 0.2f) * 1.1f, 3, 25, 0.3f)},
        {TEX_CRYSTAL, facets(VIOLET * 0.8f, 6, 27, 0.4f)},
        {TEX_GRAVEL, gravel()},
        {TEX_EMBER_ROCK, ember_rock()},
        {TEX_PANEL_STEEL, panelling(STEEL)},
        {TEX_PANEL_BLUE, panelling(mix(BLUE, STEEL, 0.15f))},
        {TEX_PANEL_RUST, weathered(panelling(RUST), 72, 0.3f)},
        {TEX_PANEL_GREEN, panelling(MOSS)},
        {TEX_BLOCKS, blocks()},
        {TEX_PIPES, pipes()},
        {TEX_RIBS, ribs()},
        {TEX_CIRCUITS, circuits()},
        {TEX_FLOOR_PLATE, floor_plate()},
        {TEX_FLOOR_TILES, floor_tiles()},
        {TEX_VENTS, vents()},
        {TEX_HAZARD, hazard_wall()},
        {TEX_REACTOR_WALL, reactor_wall()},
        {TEX_LIGHT_PANEL, light_panel()},
        {TEX_GRATE, grate()},
        {TEX_BARS, bars()},
    };
    for (const auto& [number, image] : stills)
        add_still(tables, number, image);
    add_moving_walls(tables);
}

}  // namespace sample
