// The powerups: glowing orbs, and equipment that spins.
#include "sample_data/sounds.h"
#include "sample_data/tables/hardware.h"
#include "sample_data/tables/shading.h"
#include "sample_data/tables/sprites.h"

namespace sample {
namespace {

constexpr int SIZE = 48;
constexpr int FRAMES = 12;

Image energy_star(float phase) {
    return shaded(SIZE, SIZE, [&](float u, float v) {
        const float turns = turn_at(u, v);
        // The star has eight points. While the phase goes from 0 to 1 they move on by exactly one
        // point, so the last frame leads back into the first.
        const float spike = std::abs(2 * fraction(8 * turns + phase) - 1);
        // Squaring the spike narrows the points. The edge is at 0.45 between them, and the wave
        // makes their lengths flicker out of step.
        const float edge = 0.45f + spike * spike * (0.4f + 0.13f * wave(4 * turns - phase));
        // Dividing by the edge makes r the share of the way out in this direction, so the fire
        // cools towards the outline of each point and not in plain circles.
        const float r = radius_at(u, v) / edge;
        return r < 1 ? fire(1.25f - 0.7f * r) : CLEAR;
    });
}

Solids key_shape(Colour colour) {
    const Skin skin = paint(colour);
    // The teeth are on one side and differ in length, which makes the spin easy to see.
    return {loft(8, skin, {{-0.12, 0.42}, {0.12, 0.42}})
                .front(eye(colour))
                .back(eye(colour))
                .at({0, 0.48, 0}),
            box(skin, {0.11, 0.5, 0.1}).at({0, -0.42, 0}),
            box(skin, {0.16, 0.08, 0.1}).at({0.26, -0.8, 0}),
            box(skin, {0.12, 0.08, 0.1}).at({0.22, -0.5, 0})};
}

// The spread is applied after the scale and is not reduced by it. The copies form a square in x
// and y, so shapes that point along z lie side by side.
Solids four_of(const Solids& shape, float scale, float spread) {
    Solids all;
    for (const Vec place : {Vec{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        for (const Solid& solid : moved(scaled(shape, scale), place * spread))
            all.push_back(solid);
    }
    return all;
}

Solids ammunition_box(Colour colour) {
    Solids all{box(stripe(colour), {0.6, 0.3, 0.32}).at({0, -0.25, 0})};
    // The rounds start at y = 0.05, at the top of the box, and stand in a row.
    for (const float x : {-0.42f, -0.14f, 0.14f, 0.42f})
        all.push_back(
            loft(6, paint(YELLOW), {{0.05, 0.1}, {0.45, 0.1}, {0.7}}).upright().at({x, 0, 0}));
    return all;
}

Solids canister(Skin body, Skin end) {
    return {loft(8, body, {{-0.7, 0.25}, {-0.45, 0.42}, {0.3, 0.42}, {0.7, 0.55}})
                .band(2, CHROME)
                .front(end)};
}

class PowerupMaker {
public:
    explicit PowerupMaker(Tables& tables) : tables_(tables) {}

    void add(int type, int sound, auto&& paint) {
        // The length of the table decides which powerups exist. add_powerups can therefore go
        // through one list of calls, and types beyond the end are passed over.
        if (type >= std::ssize(tables_.powerups))
            return;
        tables_.powerups[type].sound = sound;
        // The clip goes to the slot that powerup_vclip gives. RecordWriter::powerups writes the
        // same number into the powerup's record.
        tables_.clips[powerup_vclip(type)] = {
            tables_.add_frames("pow" + std::to_string(type), FRAMES, RUN_LENGTH, paint),
            from_fix(POWERUP_FRAME_TIME), 0.5f};
    }

    void sphere(int type, int sound, Colour colour, std::string_view label = "") {
        add(type, sound, [&](float phase) { return labelled(orb(colour, phase, SIZE), label); });
    }

    // It is tipped by `pitch` and spins about the vertical.
    void spinning(int type, int sound, const Solids& shape, float pitch,
                  std::string_view label = "") {
        add(type, sound, [&](float phase) {
            // The order of the turns matters. The shape is tipped first, then it spins about the
            // upright axis, and at last the whole is tilted by 15 degrees towards a fixed view.
            // Phases a twelfth apart give headings of 15, 45, 75, 105 and so on, so that flat
            // things such as flags are not caught exactly edge-on.
            const Solids posed = turned(turned(shape, {pitch, 15 + 360 * phase}), {-15});
            // Shapes that fit the unit sphere stay in the picture however they are turned, with a
            // margin of 0.02.
            return labelled(portrait(posed, SIZE, SIZE, {1.02f, 1.02f}), label);
        });
    }

    void cannon(int type, int weapon, std::string_view label) {
        spinning(type, SFX_WEAPON_PICKUP, cannon_shape(weapon), -25, label);
    }

    void missile(int type, int weapon) {
        spinning(type, SFX_AMMO_PICKUP, missile_shape(weapon), -55);
    }

    // The powerup after a single missile is its pack of four.
    void missiles(int type, int weapon) {
        missile(type, weapon);
        // The pack takes the next type number, so a missile may be added this way just when its
        // pack follows it in the numbering.
        spinning(type + 1, SFX_AMMO_PICKUP, four_of(missile_shape(weapon), 0.88f, 0.25f), -70);
    }

    // Mines come in fours and have no single version. They are scaled down much more than the
    // missiles, as they are round and would run into each other.
    void mines(int type, int weapon) {
        spinning(type, SFX_AMMO_PICKUP, four_of(missile_shape(weapon), 0.48f, 0.42f), -60);
    }

private:
    static Image labelled(Image image, std::string_view label) {
        if (!label.empty()) {
            // The strip is one column wider than the text on either side. It takes the last seven
            // rows, 41 to 47, and the text starts on row 42.
            const int width = Image::text_width(label) + 2;
            image.fill({(SIZE - width) / 2, SIZE - 7, width, 7}, BLUE * 0.25f);
            centred_text(image, SIZE - 6, label, WHITE);
        }
        return image;
    }

    Tables& tables_;
};

}  // namespace

void add_powerups(Tables& tables) {
    PowerupMaker make(tables);
    make.add(POW_ENERGY, SFX_ENERGY_PICKUP, energy_star);
    make.sphere(POW_SHIELD, SFX_SHIELD_PICKUP, BLUE);
    make.sphere(POW_CLOAK, SFX_CLOAK_ON, VIOLET * 0.7f, "CLOAK");
    make.sphere(POW_INVULNERABILITY, SFX_INVULNERABILITY_ON, MAGENTA, "INVULN");
    make.sphere(POW_HOARD_ORB, NONE, GREEN);
    // The ship is built in its own units, with the nose at z = 4. This scale brings the nose to
    // 0.88, inside the reach of a sprite.
    make.spinning(POW_EXTRA_LIFE, SFX_EXTRA_LIFE,
                  scaled(ship_design(PLAYER_COLOURS[0]).solids(), 0.22f), -20, "LIFE");
    make.spinning(POW_KEY_BLUE, SFX_KEY_PICKUP, key_shape(BLUE), 0);
    make.spinning(POW_KEY_RED, SFX_KEY_PICKUP, key_shape(RED), 0);
    make.spinning(POW_KEY_GOLD, SFX_KEY_PICKUP, key_shape(YELLOW), 0);
    make.spinning(POW_FLAG_BLUE, SFX_KEY_PICKUP, flag_shape(BLUE), 0);
    make.spinning(POW_FLAG_RED, SFX_KEY_PICKUP, flag_shape(RED), 0);

    // The plain laser's shape comes from the default case of cannon_shape.
    make.cannon(POW_LASER, WEAPON_LASER_1, "LASER");
    make.cannon(POW_SUPER_LASER, WEAPON_SUPER_LASER_5, "SUPER");
    make.cannon(POW_VULCAN, WEAPON_VULCAN, "VULCAN");
    make.cannon(POW_GAUSS, WEAPON_GAUSS, "GAUSS");
    make.cannon(POW_SPREADFIRE, WEAPON_SPREADFIRE, "SPREAD");
    make.cannon(POW_HELIX, WEAPON_HELIX, "HELIX");
    make.cannon(POW_PLASMA, WEAPON_PLASMA, "PLASMA");
    make.cannon(POW_PHOENIX, WEAPON_PHOENIX, "PHOENIX");
    make.cannon(POW_FUSION, WEAPON_FUSION, "FUSION");
    make.cannon(POW_OMEGA, WEAPON_OMEGA, "OMEGA");
    make.spinning(POW_QUAD_LASERS, SFX_WEAPON_PICKUP,
                  four_of(cannon_shape(WEAPON_LASER_1), 0.7f, 0.3f), -15, "QUAD");
    make.spinning(POW_VULCAN_AMMO, SFX_AMMO_PICKUP, ammunition_box(MOSS), 0, "AMMO");

    // Each call fills two types, the single missile and the pack after it. The three heavy
    // missiles below have no pack.
    make.missiles(POW_CONCUSSION_1, WEAPON_CONCUSSION);
    make.missiles(POW_HOMING_1, WEAPON_HOMING);
    make.missiles(POW_FLASH_1, WEAPON_FLASH);
    make.missiles(POW_GUIDED_1, WEAPON_GUIDED);
    make.missiles(POW_MERCURY_1, WEAPON_MERCURY);
    make.missile(POW_SMART, WEAPON_SMART);
    make.missile(POW_MEGA, WEAPON_MEGA);
    make.missile(POW_EARTHSHAKER, WEAPON_EARTHSHAKER);
    make.mines(POW_PROXIMITY, WEAPON_PROXIMITY);
    make.mines(POW_SMART_MINE, WEAPON_SMART_MINE);

    make.spinning(POW_FULL_MAP, SFX_WEAPON_PICKUP,
                  {box(CHROME, {0.7, 0.55, 0.1}).front(core(GREEN)).back(core(GREEN))}, 0, "MAP");
    make.spinning(POW_CONVERTER, SFX_WEAPON_PICKUP, canister(core(YELLOW), eye(BLUE)), -60,
                  "CONVERT");
    make.spinning(POW_AMMO_RACK, SFX_WEAPON_PICKUP, ammunition_box(RED), 0, "RACK");
    make.spinning(POW_AFTERBURNER, SFX_WEAPON_PICKUP, canister(stripe(RED), ENGINE), 0, "BURNER");
    make.spinning(POW_HEADLIGHT, SFX_WEAPON_PICKUP, canister(MACHINERY, light(WHITE)), 0, "LIGHT");

    // These are brighter than the other powerups. The table is indexed without the length test of
    // PowerupMaker::add, so it must hold these types.
    for (const int type : {POW_ENERGY, POW_SHIELD, POW_KEY_BLUE, POW_KEY_RED, POW_KEY_GOLD})
        tables.powerups[type].light = 0.75f;
}

}  // namespace sample
