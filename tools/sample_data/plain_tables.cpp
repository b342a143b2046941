// The second game's tables with plain pictures and box models.
#include <algorithm>
#include <array>
#include <cmath>

#include "sample_data/catalog.h"
#include "sample_data/data_set.h"
#include "sample_data/image.h"
#include "sample_data/sounds.h"

namespace sample {
namespace {

// Gathers pictures into two streams that grow in step: a fixed-size header for each picture and
// the pixels behind it. A picture's number is its place in the headers, counted from 1, so 0 never
// names one.
struct Pig {
    Writer headers, pixels;
    int count = 0;

    int add(const Image& image) {
        const Bitmap b = image.indexed(0);
        // Only INDEX_TRANSPARENT sets the flag; a picture whose holes are all INDEX_SEE_THROUGH
        // leaves it at 0.
        const bool clear = std::ranges::count(b.pixels, INDEX_TRANSPARENT) > 0;
        headers.padded("b" + std::to_string(count), 8).u8(0).u8(b.width).u8(b.height);
        // The first byte holds the bits of the size above the low eight, width in the low half and
        // height in the high half: 640 by 480 gives 2 | 1 << 4 = 18. The offset is the length of
        // the pixels so far, so it has to be written before this picture's own pixels are
        // appended.
        headers.u8(b.width >> 8 | (b.height >> 8) << 4).u8(clear).u8(b.pixels[0]).i32(pixels.size());
        pixels.bytes(b.pixels);
        return ++count;
    }
};

// The nine hues repeat, so 9 gives STONE again. `n` must not be negative.
Colour hue(int n) {
    constexpr Colour HUES[] = {STONE, RUST, STEEL, MOSS, SAND, TEAL, ORANGE, CYAN, VIOLET};
    return HUES[n % 9];
}

Image tile(int w, int h, int n) {
    Image image(w, h, hue(n) * 0.8f);
    image.noise(image.bounds(), 0.3f, 4, n);
    image.bevel(image.bounds());
    image.text(2, 2, std::to_string(n), WHITE);
    return image;
}

// `frames` must not be 0, as it divides the time: 0.8 over 8 frames gives about 0.1 for each. All
// 30 frame slots name the same bitmap, so the clip stands still whatever its frame count.
void vclip(Writer& w, fix time, int frames, int bitmap, fix light) {
    w.i32(time).i32(frames).i32(time / frames).i32(0).i16(-1);
    for (int i = 0; i < 30; i++)
        w.i16(bitmap);
    w.i32(light);
}

void five(Writer& w, fix value) {
    for (int i = 0; i < 5; i++)
        w.i32(value);
}

// Model code for a cube. `half` changes values but not the length, which is 4 + 96 for the points,
// 6 * 88 for the faces and 4 at the end, 632 bytes in all; add_tables relies on this when it
// writes the length ahead of the code.
Bytes box_code(fix half) {
    constexpr int CORNER[8][3] = {{1, 1, -1}, {1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}};
    constexpr int FACE[6][4] = {{3, 2, 6, 7}, {3, 7, 4, 0}, {4, 5, 1, 0}, {1, 5, 6, 2}, {7, 6, 5, 4}, {0, 1, 2, 3}};
    constexpr int NORMAL[6][3] = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    Writer w;
    w.i16(1).i16(8);
    for (const auto& c : CORNER)
        w.i32(c[0] * half).i32(c[1] * half).i32(c[2] * half);
    for (int f = 0; f < 6; f++) {
        w.i16(3).i16(4);
        // The normal times `half` is the middle of the face, which serves as a point on its plane;
        // the second round writes the normal itself at length 1.
        for (const fix scale : {half, F1_0})
            w.i32(NORMAL[f][0] * scale).i32(NORMAL[f][1] * scale).i32(NORMAL[f][2] * scale);
        w.i16(f);
        for (const int point : FACE[f])
            w.i16(point);
        // The texture number, four points and this filler take 12 bytes, which keeps the face on a
        // multiple of four.
        w.i16(0);
        // The corners get (1, 0), (1, 1), (0, 1) and (0, 0), so the whole texture covers the face
        // once.
        for (int c = 0; c < 4; c++)
            w.i32(c < 2 ? F1_0 : 0).i32(c == 1 || c == 2 ? F1_0 : 0).i32(F1_0);
    }
    return w.i16(0).i16(0).data();
}

// Robots are tested first, by their row in ROBOTS. A number that matches nothing gets
// PLACED_MINE_SIZE, so all 166 models have a size.
fix model_size(int n) {
    const int row = n - MODEL_FIRST_ROBOT;
    if (row >= 0 && row < static_cast<int>(std::size(ROBOTS)))
        return ROBOTS[row].size;
    if (n == MODEL_REACTOR || n == MODEL_REACTOR_WRECK)
        return REACTOR_SIZE;
    return n == MODEL_SHIP ? SHIP_SIZE : n == MODEL_CRATE ? CRATE_SIZE : PLACED_MINE_SIZE;
}

// Fields have no names in the data, only positions: each call must add the same 480 bytes, or
// every later record is read from the wrong place.
void robot(Writer& w, int type) {
    const RobotKind& kind = robot_kind(type);
    const Robot is = kind.type;
    const int boss = is == BOT_BOSS_WARDEN ? 21 : is == BOT_BOSS_HIVE ? 22 : is == BOT_BOSS_FORGE ? 23 : is == BOT_BOSS_CITADEL ? 26 : 0;
    w.i32(robot_model(type)).i32(0).i32(0).i32(kind.size / 2).fill(84 + 8);
    w.i16(2).i16(SFX_SMALL_EXPLOSION).i16(0).i16(SFX_ROBOT_EXPLOSION).u8(10).u8(255).u8(1);
    w.u8(POW_ENERGY).u8(1).u8(4).u8(7).u8(is == BOT_KAMIKAZE).i16(100).u8(is == BOT_KAMIKAZE ? 10 : 0).u8(is == BOT_LEECH ? 4 : 0);
    w.i32(0).i32(kind.strength).i32(robot_mass(type)).i32(ROBOT_DRAG);
    for (const fix value : {0.25_fix, 1.5_fix, 3.0_fix, 0.6_fix, is == BOT_CAPACITOR ? 0 : 40.0_fix, kind.role == Role::melee ? 0 : 30.0_fix})
        five(w, value);
    w.fill(5, 1).fill(5, 2).u8(is == BOT_PHANTOM).u8(kind.role == Role::melee);
    w.u8(SFX_SMALL_ROBOT_SEES).u8(SFX_SMALL_ROBOT_ATTACKS).u8(SFX_CLAW).u8(SFX_THIEF_TAUNT);
    w.u8(boss).u8(is == BOT_GUIDE).u8(is == BOT_BURSTER ? 3 : 0).u8(0).u8(is == BOT_THIEF).u8(0).u8(0).u8(is == BOT_THIEF ? 4 : 0).fill(4);
    w.u8(SFX_DEATH_ROLL).u8(0).u8(129).u8(240).fill(180).i32(0xabcd);
}

// One record of 125 bytes, whatever the weapon. The lists sort the numbers into mines, missiles
// and bullets; a number in none of them takes the last choice in each expression.
void weapon(Writer& w, int n, int blob) {
    const auto any = [n](std::initializer_list<int> types) { return std::ranges::count(types, n) > 0; };
    const bool mine = any({16, 38, 51, 53});
    const bool missile = any({8, 15, 17, 18, 36, 37, 39, 40, 54, 58});
    const bool bullet = any({11, 32});
    w.u8(1).u8(n == 14).i16(-1).i16(-1).u8(255).u8(2).i16(SFX_LASER).u8(2).u8(1).i16(SFX_SMALL_EXPLOSION);
    w.u8(mine || missile || bullet).u8(2).i16(SFX_WALL_HIT).u8(mine).u8(mine || missile || bullet).u8(n == 34 ? 2 : mine);
    w.u8(any({15, 18, 19, 29, 37, 47, 49, 54})).u8(128).u8(n == 51).u8(n == 36 ? 30 : 0).u8(0);
    w.u8(n == 17 ? 19 : n == 38 ? 47 : n == 40 ? 54 : n == 53 ? 49 : 255);
    w.i32(mine || missile || bullet ? 0 : 0.5_fix).i32(bullet ? 0.1_fix : missile ? 0.5_fix : 0.25_fix).i32(F1_0).i16(blob).i32(F1_0).i32(F1_0).i32(3.0_fix);
    five(w, missile || mine ? 30.0_fix : 10.0_fix);
    five(w, mine ? 0 : 120.0_fix);
    w.i32(0.5_fix).i32(mine ? 0.03_fix : 0).i32(0).i32(5.0_fix).i32(F1_0).i32(mine ? 35.0_fix : 10.0_fix);
    w.i32(missile || mine ? 30.0_fix : 0).i16(blob).i16(blob);
}

void textures_and_clips(Writer& w, Pig& pig, int blob) {
    // The texture at which one more clip would start is also the number of textures.
    const int count = wall_clip_texture(WALL_CLIP_COUNT);
    w.i32(count);
    for (int t = 0; t < count; t++) {
        Image image = tile(64, 64, t);
        // The first four get a hole with a solid border 6 pixels wide. Door frames open from the
        // left by 8 pixels a frame: frame 0 stays shut and frame 3 has 24 of its 64 columns clear.
        // This needs the clips' textures to lie in runs of WALL_CLIP_FRAMES.
        if (t == TEX_GRATE || t == TEX_BARS || t == TEX_FORCE_FIELD || t == TEX_ENERGY)
            image.fill(image.bounds().inset(6), CLEAR);
        else if (t >= TEX_FIRST_DOOR_FRAME)
            image.fill({0, 0, (t - TEX_FIRST_DOOR_FRAME) % WALL_CLIP_FRAMES * 8, 64}, CLEAR);
        w.i16(pig.add(image));
    }
    for (int t = 0; t < count; t++) {
        w.i32(t == TEX_LAVA ? 1 : t == TEX_WATER ? 2 : t == TEX_FORCE_FIELD ? 4 : t == TEX_GOAL_BLUE ? 8 : t == TEX_GOAL_RED ? 16 : 0);
        w.i32(texture_light(t)).i32(t == TEX_LAVA ? 10.0_fix : 0).i16(-1);
        w.i16(t >= TEX_LAMP_WHITE && t <= TEX_SWITCH ? TEX_LAMP_BROKEN : -1).i16(t == TEX_CONVEYOR ? 128 : 0).i16(0);
    }
    // The count has to match both sound tables, which have 254 entries in this game.
    w.i32(254).bytes(sound_map(Game::SECOND)).bytes(alternate_sound_map(Game::SECOND));
    w.i32(100);
    for (int i = 0; i < 100; i++)
        vclip(w, 0.8_fix, 8, blob + i % 9, F1_0);
    w.i32(95);
    for (int i = 0; i < 95; i++) {
        // The nine blobs are followed directly by the skins, so `blob + 9` is the first skin.
        vclip(w, F1_0, 1, blob + 9, 0);
        w.i32(0).i32(0).i16(-1).i16(-1).i32(0).fill(16, 255).i32(0).fill(12, 255);
    }
    w.i32(WALL_CLIP_COUNT);
    for (int clip = 0; clip < WALL_CLIP_COUNT; clip++) {
        w.i32(F1_0).i16(WALL_CLIP_FRAMES);
        // There are 50 slots for any clip; those past the last real frame repeat it.
        for (int f = 0; f < 50; f++)
            w.i16(wall_clip_texture(clip) + std::min(f, WALL_CLIP_FRAMES - 1));
        w.i16(SFX_DOOR_OPENS).i16(SFX_DOOR_CLOSES);
        // The later range is tested first, because a clip from CLIP_BLAST_PANEL on would pass the
        // second test too. A clip that is no overlay gets 4 | 8 = 12 in the secret range and 4 | 3
        // = 7 in the last one.
        w.i16((wall_clip_is_overlay(clip) ? 0 : 4) | (clip >= CLIP_BLAST_PANEL ? 3 : clip >= CLIP_SECRET_ROCK ? 8 : 0)).fill(14);
    }
}

void gauges(Writer& w, Pig& pig) {
    w.i32(74);
    for (const bool high : {false, true}) {
        for (int g = 0; g < 74; g++) {
            using Sizes = std::array<int, 4>;
            // Width and height for low resolution, then for high. `high * 2` picks the pair, so
            // gauge 23 is 19 by 22 and later 38 by 55.
            const Sizes s = g == 20 ? Sizes{12, 32, 21, 65} : g == 21 || g == 22 ? Sizes{64, 8, 133, 21} : g == 23 ? Sizes{19, 22, 38, 55} : g == 36 ? Sizes{16, 29, 32, 60} : g == 71 ? Sizes{16, 13, 33, 29} : Sizes{6, 6, 12, 12};
            w.i16(pig.add(tile(s[high * 2], s[high * 2 + 1], g)));
        }
    }
}

}  // namespace

// Writes the tables in the order in which they are read back, adding pictures to `pig` on the way,
// as the tables need their numbers. Nothing is added for the first game.
void add_tables(DataSet& set) {
    if (set.game != Game::SECOND)
        return;
    Pig pig;
    // The number that the next picture will get, so it must be taken before the loop adds any: 1
    // here, and 10 for `skin` below.
    const int blob = pig.count + 1;
    for (int i = 0; i < 9; i++) {
        Image image(24, 24);
        image.disc({12, 12}, 11, hue(i));
        pig.add(image);
    }
    const int skin = pig.count + 1;
    for (int i = 0; i < 9; i++)
        pig.add(tile(64, 64, i));

    Writer w;
    w.text("HAM!").i32(3);
    textures_and_clips(w, pig, blob);
    w.i32(66);
    for (int type = 0; type < 66; type++)
        robot(w, type);
    w.i32(1145).fill(1145 * 8).i32(62);
    for (int n = 0; n < 62; n++)
        weapon(w, n, blob + n % 9);
    w.i32(48);
    for (int n = 0; n < 48; n++)
        w.i32(powerup_vclip(n)).i32(SFX_WEAPON_PICKUP).i32(POWERUP_SIZE).i32(0.3_fix);
    w.i32(166);
    // All the records come first, then all the code blocks in the same order. Model n uses six
    // textures from pointer n on, one for each face of its box.
    for (int n = 0; n < 166; n++) {
        const fix size = model_size(n);
        w.i32(1).i32(box_code(1).size()).fill(404).i32(size).fill(36).u8(255).fill(9 + 240);
        w.i32(-size).i32(-size).i32(-size).i32(size).i32(size).i32(size).i32(size).u8(6).i16(n).u8(0);
    }
    for (int n = 0; n < 166; n++)
        w.bytes(box_code(model_size(n) / 2));
    w.fill(166 * 4, 255);
    for (int n = 0; n < 166; n++)
        w.i32(n == MODEL_REACTOR ? MODEL_REACTOR_WRECK : -1);
    gauges(w, pig);
    w.i32(502);
    for (int n = 0; n < 502; n++)
        w.i16(skin + n % 9);
    // The pointers start again at 0 after 421, so each stays within the 502 bitmaps above.
    for (int n = 0; n < 502; n++)
        w.i16(n % 422);
    w.i32(MODEL_SHIP).i32(0).i32(SHIP_MASS).i32(SHIP_DRAG).i32(7.8_fix).i32(0).i32(0).i32(0.5_fix).i32(0.14_fix);
    // Guns 0 to 5 alternate between right and left; 6 and 7 sit in the middle, and 7 alone lies
    // towards the back.
    for (int gun = 0; gun < 8; gun++)
        w.i32(gun >= 6 ? 0 : gun % 2 ? -2.0_fix : 2.0_fix).i32(-F1_0).i32(gun == 7 ? -F1_0 : F1_0);
    w.i32(6);
    for (const bool high : {false, true}) {
        const int width = high ? 640 : 320;
        const int height = high ? 480 : 200;
        Image cockpit(width, height, STEEL * 0.4f);
        cockpit.fill({0, 0, width, height * 7 / 10}, CLEAR);
        // Chained calls run from left to right, so the three pictures get rising numbers in the
        // order written.
        w.i16(pig.add(cockpit)).i16(pig.add(cockpit)).i16(pig.add(Image(width, high ? 112 : 52, STEEL * 0.4f)));
    }
    w.i32(400).i32(1).i32(MODEL_REACTOR).i32(2);
    w.i32(0).i32(0).i32(8.0_fix).i32(0).i32(0).i32(-8.0_fix).fill(72);
    w.i32(0).i32(0).i32(F1_0).i32(0).i32(0).i32(-F1_0).fill(72).i32(MODEL_MARKER);
    // Every picture stands for itself and the rest for 0. The loop needs the final count, so no
    // picture may be added after it.
    for (int n = 0; n < 2620; n++)
        w.i16(n <= pig.count ? n : 0);
    set.add("vorlune2.ham", w.data());
    set.add("groupa.pig", Writer().text("BPIG").i32(2).i32(pig.count).bytes(pig.headers.data()).bytes(pig.pixels.data()).data());
}

}  // namespace sample
