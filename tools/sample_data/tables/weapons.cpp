// What every weapon type looks like and does.
#include "sample_data/tables/weapons.h"

#include <stdexcept>

#include "main_k2/data/ids.h"
#include "sample_data/sounds.h"
#include "sample_data/tables/hardware.h"
#include "sample_data/tables/sprites.h"

namespace sample {
namespace {

constexpr int FIRST_GAME_TYPES = 30;
constexpr int SECOND_GAME_TYPES = 62;
constexpr int FIRST_GAME_SPREADFIRE_BOLT = 20;

// Types that get a cannon icon. The list serves both games; add_icons passes over those beyond the
// end of the table.
constexpr int PRIMARIES[] = {WEAPON_LASER_1, WEAPON_VULCAN,        WEAPON_SPREADFIRE, WEAPON_PLASMA,
                             WEAPON_FUSION,  WEAPON_SUPER_LASER_5, WEAPON_GAUSS,      WEAPON_HELIX,
                             WEAPON_PHOENIX, WEAPON_OMEGA};
constexpr int SECONDARIES[] = {
    WEAPON_CONCUSSION, WEAPON_HOMING, WEAPON_PROXIMITY,  WEAPON_SMART,   WEAPON_MEGA,
    WEAPON_FLASH,      WEAPON_GUIDED, WEAPON_SMART_MINE, WEAPON_MERCURY, WEAPON_EARTHSHAKER};

// Each method makes a weapon of one family, with that family's usual figures.
class Armoury {
public:
    explicit Armoury(Tables& tables) : tables_(tables) {}

    // Fields not named here keep the record's defaults, as in the other families. All lasers share
    // one inner model, and each has an outer bolt of its own.
    WeaponRecord& laser(int type, Colour colour, int sparks, float damage, float speed) {
        return add({.type = type,
                    .look = ShotLook::MODEL,
                    .picture = bolt(colour, 0.11f, 3),
                    .inner_model = bolt_core(),
                    .size = 0.9,
                    .impact_clip = sparks,
                    .sound = SFX_LASER,
                    .damage = damage,
                    .speed = speed,
                    .energy = 0.5});
    }

    WeaponRecord& bullet(int type, int sound, float damage, float speed) {
        return add({.type = type,
                    .impact_clip = VCLIP_ORANGE_SPARKS,
                    .impact_size = 1.5,
                    .sound = sound,
                    .damage = damage,
                    .speed = speed,
                    .fire_wait = 0.07,
                    .ammunition = 1,
                    .lifetime = 2,
                    .mass = 0.03,
                    .matter = true});
    }

    WeaponRecord& ball(int type, int clip, int sparks, int sound, float damage, float speed) {
        return add({.type = type,
                    .look = ShotLook::CLIP,
                    .picture = clip,
                    .size = 1.4,
                    .impact_clip = sparks,
                    .impact_size = 3,
                    .sound = sound,
                    .damage = damage,
                    .speed = speed,
                    .fire_wait = 0.16,
                    .energy = 0.6});
    }

    WeaponRecord& pellet(int type, Colour colour, int sparks, int sound, float energy) {
        // A single still picture, the glow at phase 0, named after the type to keep the names
        // apart.
        const int bitmap =
            tables_.add_bitmap("shot" + std::to_string(type), glow_ball(colour, 0), RUN_LENGTH);
        return add({.type = type,
                    .look = ShotLook::BLOB,
                    .picture = bitmap,
                    .size = 1.1,
                    .impact_clip = sparks,
                    .sound = sound,
                    .damage = 10,
                    .speed = 170,
                    .fire_wait = 0.2,
                    .energy = energy,
                    .mass = 0.2});
    }

    WeaponRecord& missile(int type, float damage, float speed, float blast_radius) {
        // Judged by the damage passed in, so 200 gives the big explosion, the heavy sound and a
        // wait of 1.5, while 60 does not. Changing the record's damage afterwards leaves those as
        // they are.
        const bool heavy = damage >= 100;
        return add({.type = type,
                    .look = ShotLook::MODEL,
                    .picture = model(missile_shape(type), heavy ? 2.6f : 2),
                    .impact_clip = heavy ? VCLIP_BIG_EXPLOSION : VCLIP_ROBOT_EXPLOSION,
                    .impact_size = blast_radius / 4,
                    .sound = heavy ? SFX_HEAVY_MISSILE : SFX_MISSILE,
                    .damage = damage,
                    .speed = speed,
                    .fire_wait = heavy ? 1.5f : 0.5f,
                    .ammunition = 1,
                    .blast_radius = blast_radius,
                    .lifetime = 8,
                    .mass = 1.5,
                    .matter = true});
    }

    // Sets no speed, so the record's default stands; add_icons checks the speed to choose an
    // icon's scale.
    WeaponRecord& mine(int type, int clip, float damage) {
        return add({.type = type,
                    .look = ShotLook::CLIP,
                    .picture = clip,
                    .size = 2,
                    .impact_clip = VCLIP_ROBOT_EXPLOSION,
                    .impact_size = 8,
                    .sound = SFX_MINE_DROP,
                    .damage = damage,
                    .fire_wait = 0.4,
                    .ammunition = 1,
                    .blast_radius = 30,
                    .lifetime = 40,
                    .mass = 1,
                    .bounce = 1,
                    .matter = true});
    }

    WeaponRecord& seeker_blob(int type, int clip, float damage) {
        WeaponRecord& blob = ball(type, clip, VCLIP_GREEN_SPARKS, SFX_PLASMA, damage, 90);
        blob.homing = true;
        return blob;
    }

    // A copy of an earlier type, for robots to fire.
    WeaponRecord& hostile(int type, int like, float damage, float speed) {
        // Everything else comes along from the earlier type, including homing, children and sound,
        // so callers reset what should differ.
        WeaponRecord& weapon = copy(type, like);
        weapon.damage = damage;
        weapon.speed = speed;
        weapon.hostile = true;
        return weapon;
    }

    WeaponRecord& copy(int type, int like) {
        // `like` must have been made already, or this copies the blank entry that add_weapons put
        // there. The copy shares the original's model numbers and takes up no new model slot.
        WeaponRecord weapon = tables_.weapons[like];
        weapon.type = type;
        return add(weapon);
    }

    int bolt(Colour colour, float girth, float radius) {
        // A four-sided spindle along an axis from -1 to 1, with its girth set at 0.55 so that the
        // thick part is off centre.
        return model({loft(4, light(colour), {{-1}, {0.55, girth}, {1}}).turned({0, 0, 45})},
                     radius);
    }

private:
    WeaponRecord& add(const WeaponRecord& weapon) {
        // The reference points into the table, so a caller's later changes take effect directly.
        // It stays valid because the table gets its full size before any weapon is made. A type
        // beyond that size throws.
        return tables_.weapons.at(weapon.type) = weapon;
    }

    int model(const Solids& shape, float radius) {
        // Shots may use the model numbers up to the first robot's; running out stops the build
        // instead of overwriting a robot.
        if (next_model_ == MODEL_FIRST_ROBOT)
            throw std::length_error("too many shot models");
        set_model(tables_, next_model_, shape, radius);
        return next_model_++;
    }

    int bolt_core() {
        // Made for the first laser and reused from then on, which saves a model slot for each
        // later one.
        if (core_ == NONE)
            core_ = bolt(WHITE, 0.05f, 2.4f);
        return core_;
    }

    Tables& tables_;
    int next_model_ = MODEL_FIRST_SHOT;
    int core_ = NONE;
};

// Runs first for both games, as the robots' and the second game's weapons copy types made here.
// Within it, the second laser has to come before fusion and spreadfire before its copy.
void add_player_weapons(Armoury& make) {
    make.laser(WEAPON_LASER_1, RED, VCLIP_ORANGE_SPARKS, 10, 140);
    make.laser(WEAPON_LASER_2, MAGENTA, VCLIP_VIOLET_SPARKS, 12, 145);
    make.laser(WEAPON_LASER_3, CYAN, VCLIP_BLUE_SPARKS, 14, 150);
    make.laser(WEAPON_LASER_4, GREEN, VCLIP_GREEN_SPARKS, 16, 155);
    make.bullet(WEAPON_VULCAN, SFX_VULCAN, 6, 500);
    make.pellet(WEAPON_SPREADFIRE, CYAN, VCLIP_BLUE_SPARKS, SFX_SPREADFIRE, 0.6);
    make.copy(FIRST_GAME_SPREADFIRE_BOLT, WEAPON_SPREADFIRE);
    make.ball(WEAPON_PLASMA, VCLIP_PLASMA, VCLIP_GREEN_SPARKS, SFX_PLASMA, 13, 170);

    // Speed, inner model and sparks stay those of the second laser.
    WeaponRecord& fusion = make.copy(WEAPON_FUSION, WEAPON_LASER_2);
    fusion.picture = make.bolt(VIOLET, 0.28f, 3.6f);
    fusion.size = 2;
    fusion.impact_size = 6;
    fusion.sound = SFX_FUSION;
    fusion.damage = 55;
    fusion.fire_wait = 1;
    fusion.energy = 0;  // charging it is what costs
    fusion.persistent = true;

    // The family's clip is passed as NONE because look and picture are replaced by a model right
    // below.
    WeaponRecord& flare = make.ball(WEAPON_FLARE, NONE, NONE, SFX_FLARE, 1, 100);
    flare.look = ShotLook::MODEL;
    flare.picture = make.bolt(mix(YELLOW, WHITE, 0.5f), 0.25f, 0.9f);
    flare.size = 0.4;
    flare.energy = 1;
    flare.lifetime = 15;
    flare.mass = 0.05;

    make.missile(WEAPON_CONCUSSION, 40, 150, 28);
    make.missile(WEAPON_HOMING, 45, 120, 28).homing = true;
    // Children are named by type number only, so the child may be made later, as it is here.
    make.missile(WEAPON_SMART, 30, 110, 24).children = WEAPON_PLAYER_SMART_CHILD;
    make.missile(WEAPON_MEGA, 200, 110, 70).homing = true;
    make.mine(WEAPON_PROXIMITY, VCLIP_PROXIMITY_BOMB, 40);
    make.seeker_blob(WEAPON_PLAYER_SMART_CHILD, VCLIP_SMART_BLOB, 30);
}

// Each copy has to follow its source: the reactor's shot comes after the fireball, the rest after
// the player's weapons. The seeker is homing because the missile it copies is.
void add_robot_weapons(Armoury& make) {
    WeaponRecord& light_laser = make.laser(SHOT_LIGHT_LASER, ORANGE, VCLIP_ORANGE_SPARKS, 4, 70);
    light_laser.sound = SFX_ROBOT_LASER;
    light_laser.hostile = true;
    make.hostile(SHOT_HEAVY_LASER, WEAPON_LASER_2, 6, 85).sound = SFX_ROBOT_LASER;
    make.ball(SHOT_FIREBALL, VCLIP_FIERY_BOLT, VCLIP_ORANGE_SPARKS, SFX_PHOENIX, 8, 65).hostile =
        true;
    make.hostile(WEAPON_REACTOR, SHOT_FIREBALL, 8, 60).sound = SFX_REACTOR_SHOT;
    make.hostile(SHOT_ROCKET, WEAPON_CONCUSSION, 16, 75);
    make.hostile(SHOT_SEEKER, WEAPON_HOMING, 16, 60);
    make.hostile(SHOT_PLASMA, WEAPON_PLASMA, 7, 85);
    make.hostile(SHOT_BULLET, WEAPON_VULCAN, 3, 250);
    make.seeker_blob(WEAPON_ROBOT_SMART_CHILD, VCLIP_HOSTILE_BLOB, 5).hostile = true;
}

void add_second_game_weapons(Armoury& make) {
    make.laser(WEAPON_SUPER_LASER_5, YELLOW, VCLIP_ORANGE_SPARKS, 19, 165).sound = SFX_SUPER_LASER;
    make.laser(WEAPON_SUPER_LASER_6, mix(BLUE, WHITE, 0.6f), VCLIP_BLUE_SPARKS, 22, 175).sound =
        SFX_SUPER_LASER;
    make.bullet(WEAPON_GAUSS, SFX_GAUSS, 18, 600).fire_wait = 0.14;
    make.pellet(WEAPON_HELIX, GREEN, VCLIP_GREEN_SPARKS, SFX_HELIX, 1.1);
    make.ball(WEAPON_PHOENIX, VCLIP_FIERY_BOLT, VCLIP_ORANGE_SPARKS, SFX_PHOENIX, 16, 160).bounce =
        2;
    // Its damage counts 32 times a second.
    make.ball(WEAPON_OMEGA, VCLIP_OMEGA, VCLIP_BLUE_SPARKS, SFX_OMEGA, 7, 400).fire_wait = 0.05;

    WeaponRecord& flash = make.missile(WEAPON_FLASH, 10, 150, 45);
    flash.impact_clip = VCLIP_FLASH_BLAST;
    flash.flash = 3;
    WeaponRecord& guided = make.missile(WEAPON_GUIDED, 60, 80, 30);
    guided.lifetime = 20;
    guided.homing = true;
    make.missile(WEAPON_MERCURY, 55, 320, 22);
    make.missile(WEAPON_EARTHSHAKER, 220, 120, 80).children = WEAPON_EARTHSHAKER_CHILD;
    // Homing comes with the copy; only the damage differs.
    make.copy(WEAPON_EARTHSHAKER_CHILD, WEAPON_HOMING).damage = 70;
    make.mine(WEAPON_SMART_MINE, VCLIP_SMART_MINE, 25).children = WEAPON_SMART_MINE_CHILD;
    make.seeker_blob(WEAPON_SMART_MINE_CHILD, VCLIP_FIERY_BOLT, 20);

    // `mine` expects a clip, but gets a model number here. That is right only because `look` is
    // switched to MODEL on the next line.
    WeaponRecord& placed = make.mine(WEAPON_PLACED_MINE, MODEL_PLACED_MINE, 25);
    placed.look = ShotLook::MODEL;
    placed.size = from_fix(PLACED_MINE_SIZE);
    placed.lifetime = 16000;

    make.hostile(SHOT_SLUG, WEAPON_SUPER_LASER_6, 12, 180);
    make.hostile(SHOT_FLASH, WEAPON_FLASH, 3, 90);
    // The copy would otherwise release the player's smart children; these are the hostile ones.
    make.hostile(SHOT_CLUSTER, WEAPON_SMART, 12, 70).children = WEAPON_ROBOT_SMART_CHILD;
    make.copy(WEAPON_ROBOT_SMART_MINE_CHILD, WEAPON_ROBOT_SMART_CHILD);
    make.hostile(WEAPON_ROBOT_SMART_MINE, WEAPON_SMART_MINE, 12, 0).children =
        WEAPON_ROBOT_SMART_MINE_CHILD;
    // Clears the children that came with the copy, so this one does not split.
    make.hostile(WEAPON_ROBOT_EARTHSHAKER, WEAPON_EARTHSHAKER, 45, 65).children = NONE;
}

// The low resolution has tall pixels. The high one's icon starts `indent` columns in.
void add_icons(Tables& tables, int type, const Solids& shape, int indent) {
    // The first game's table is shorter, so later types in the icon lists have no entry there.
    if (type >= std::ssize(tables.weapons))
        return;
    WeaponRecord& weapon = tables.weapons[type];
    // Weapons without a speed of their own, such as the hostile mine's kind, are drawn at just
    // over half size.
    const float scale = weapon.speed == 0 ? 0.55f : 1;
    const Solids posed = scaled(turned(turned(shape, {0, 0, 20}), {-78}), scale);
    // Both icons frame the same extents. At 44 by 84 the ratio is close to that of 0.53 to 1.02;
    // 22 by 36 squashes the shape, and tall pixels stretch it back.
    weapon.icons[0] =
        tables.add_bitmap("icon" + std::to_string(type), portrait(posed, 22, 36, {0.53f, 1.02f}));
    if (tables.second_game()) {
        // Widened by `indent`, so the picture keeps its full 44 columns: an indent of 7 gives 51,
        // with the first seven left blank.
        Image icon(indent + 44, 84);
        icon.draw(portrait(posed, 44, 84, {0.53f, 1.02f}), indent, 0);
        weapon.icons[1] = tables.add_bitmap("iconh" + std::to_string(type), icon);
    }
}

}  // namespace

void add_weapons(Tables& tables) {
    // NONE marks a type as not made yet, which the loop below relies on. Sizing the table here,
    // once, also keeps the references that Armoury hands out valid.
    tables.weapons.resize(tables.second_game() ? SECOND_GAME_TYPES : FIRST_GAME_TYPES,
                          {.type = NONE});
    Armoury make(tables);
    add_player_weapons(make);
    add_robot_weapons(make);
    if (tables.second_game())
        add_second_game_weapons(make);
    // Fills each gap with a copy of the light laser, so that no type is left blank. It has to wait
    // until all the real weapons are in, and the copies are hostile like their source.
    for (int type = 0; type < std::ssize(tables.weapons); type++) {
        if (tables.weapons[type].type == NONE)
            make.copy(type, SHOT_LIGHT_LASER);
    }
    constexpr int HIDDEN_BY_BOX_FRAME = 7;
    // Icons come last because add_icons reads each weapon's speed and stores its bitmap numbers in
    // the finished record.
    for (const int type : PRIMARIES)
        add_icons(tables, type, cannon_shape(type), HIDDEN_BY_BOX_FRAME);
    for (const int type : SECONDARIES)
        add_icons(tables, type, missile_shape(type), 0);
}

}  // namespace sample
