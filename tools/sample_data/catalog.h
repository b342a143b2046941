// What the game tables hold, by number, for those who build levels from them. The numbers are the
// same in both games; the first game lacks the entries marked as the second's.
//
// Powerup and weapon types are the game's own POW_ and WEAPON_ numbers.
#pragma once

#include "main_k2/data/ids.h"
#include "vecmat/fix.h"

namespace sample {

// Wall textures. All tile in both directions; v grows downwards.
enum Texture {
    // Rock.
    TEX_ROCK_GREY,  // as an overlay, number 0 stands for none
    TEX_ROCK_BROWN,
    TEX_ROCK_RED,
    TEX_ROCK_GREEN,
    TEX_ROCK_DARK,
    TEX_SANDSTONE,
    TEX_ICE,
    TEX_CRYSTAL,
    TEX_GRAVEL,
    TEX_EMBER_ROCK,  // glowing cracks; harmless

    // Built walls, floors and ceilings.
    TEX_PANEL_STEEL,
    TEX_PANEL_BLUE,
    TEX_PANEL_RUST,
    TEX_PANEL_GREEN,
    TEX_BLOCKS,
    TEX_PIPES,
    TEX_RIBS,
    TEX_CIRCUITS,
    TEX_FLOOR_PLATE,
    TEX_FLOOR_TILES,
    TEX_VENTS,
    TEX_HAZARD,
    TEX_REACTOR_WALL,
    TEX_LIGHT_PANEL,  // a whole ceiling of light

    // See-through: for WALL_CLOSED and WALL_ILLUSION.
    TEX_GRATE,
    TEX_BARS,

    // Animated base textures.
    TEX_LAVA,
    TEX_WATER,        // in the first game only a picture
    TEX_FORCE_FIELD,  // see-through; in the first game only a picture
    TEX_ENERGY,       // see-through sparkles, for the illusion walls of an energy centre
    TEX_ENERGY_WALL,  // the solid walls of an energy centre
    TEX_ROBOT_MAKER,  // the solid walls of a robot maker
    TEX_CONVEYOR,     // slides in the second game
    TEX_GOAL_BLUE,    // flagged as a goal in the second game
    TEX_GOAL_RED,

    // Overlays: a fitting in the middle of a transparent square.
    TEX_LAMP_WHITE,  // the second game's lamps can be shot out
    TEX_LAMP_AMBER,
    TEX_LAMP_BLUE,
    TEX_LAMP_STRIP,
    TEX_LAMP_ALARM,     // dim, and flashes once the reactor is destroyed
    TEX_MONITOR_RADAR,  // monitors can be shot out in both games
    TEX_MONITOR_WAVE,
    TEX_MONITOR_TEXT,
    TEX_SWITCH,  // shot out like a monitor: for WALL_OVERLAY triggers
    TEX_FAN,
    TEX_SIGN_EXIT,
    TEX_SIGN_ARROW,  // points up
    TEX_SIGN_WARNING,

    // What shot-out overlays turn into. Levels do not place these.
    TEX_LAMP_BROKEN,
    TEX_STRIP_BROKEN,
    TEX_MONITOR_FAILING,
    TEX_MONITOR_BROKEN,
    TEX_SWITCH_BROKEN,

    TEX_FIRST_DOOR_FRAME,
};

// The light that a texture gives off.
constexpr fix texture_light(int texture) {
    switch (texture) {
    case TEX_LIGHT_PANEL:
    case TEX_LAMP_WHITE:
    case TEX_LAMP_STRIP:
    case TEX_LAVA:
        return 1.0_fix;
    case TEX_LAMP_AMBER:
    case TEX_LAMP_BLUE:
    case TEX_ENERGY:
    case TEX_ENERGY_WALL:
    case TEX_FORCE_FIELD:
    case TEX_GOAL_BLUE:
    case TEX_GOAL_RED:
        return 0.75_fix;
    case TEX_EMBER_ROCK:
    case TEX_ROBOT_MAKER:
    case TEX_LAMP_ALARM:
    case TEX_SIGN_EXIT:
    case TEX_MONITOR_RADAR:
    case TEX_MONITOR_WAVE:
    case TEX_MONITOR_TEXT:
        return 0.25_fix;
    default:
        return 0;
    }
}

// Wall clips. One picture fills the side: map u and v from 0 to 1.
enum WallClip {
    CLIP_DOOR_SLIDING,
    CLIP_DOOR_IRIS,
    CLIP_DOOR_SHUTTER,
    CLIP_DOOR_BLUE,
    CLIP_DOOR_RED,
    CLIP_DOOR_GOLD,
    CLIP_DOOR_EXIT,
    CLIP_DOOR_HATCH,    // the only overlay: a round hatch in any base texture
    CLIP_SECRET_ROCK,   // looks like TEX_ROCK_GREY, and the automap hides it
    CLIP_SECRET_PANEL,  // looks like TEX_PANEL_STEEL, and the automap hides it
    CLIP_BLAST_PANEL,   // for WALL_BLASTABLE
    CLIP_BLAST_ROCK,    // for WALL_BLASTABLE
    WALL_CLIP_COUNT,
};

constexpr int WALL_CLIP_FRAMES = 8;

// The texture of the shut wall; the clip's other frames follow it.
constexpr int wall_clip_texture(int clip) {
    return TEX_FIRST_DOOR_FRAME + clip * WALL_CLIP_FRAMES;
}

// Whether that texture goes into the side's tmap_num2 instead of its tmap_num.
constexpr bool wall_clip_is_overlay(int clip) {
    return clip == CLIP_DOOR_HATCH;
}

// Polygon models.
enum Model {
    MODEL_SHIP,
    MODEL_REACTOR,
    MODEL_REACTOR_WRECK,
    MODEL_MARKER,
    MODEL_EXIT,
    MODEL_EXIT_WRECK,
    MODEL_CRATE,        // clutter
    MODEL_PLACED_MINE,  // of WEAPON_PLACED_MINE
    MODEL_FIRST_SHOT,
    MODEL_FIRST_ROBOT = MODEL_FIRST_SHOT + 24,
};

// Sizes are the models' radii.
constexpr fix SHIP_SIZE = 4.5_fix;
constexpr fix SHIP_MASS = 4.0_fix;
constexpr fix SHIP_DRAG = 0.033_fix;
constexpr int REACTOR_ID = 0;
constexpr fix REACTOR_SIZE = 9.0_fix;
constexpr fix REACTOR_STRENGTH = 200.0_fix;
constexpr fix CRATE_SIZE = 3.5_fix;
constexpr fix PLACED_MINE_SIZE = 2.0_fix;

// A hostage stands on the floor when its centre is its size above it.
constexpr int HOSTAGE_VCLIP = 4;
constexpr fix HOSTAGE_SIZE = 3.5_fix;
constexpr fix HOSTAGE_FRAME_TIME = 0.125_fix;

constexpr fix POWERUP_SIZE = 2.5_fix;  // of every type
constexpr fix POWERUP_FRAME_TIME = 0.1_fix;

constexpr int powerup_vclip(int powerup) {
    return 11 + powerup;
}

enum Robot {
    BOT_DRONE = 0,
    BOT_CLAW = 1,     // melee
    BOT_SPIDER = 2,   // breaks up into mites
    BOT_SENTRY = 3,   // hardly moves
    BOT_BRUTE = 4,    // missiles
    BOT_PHANTOM = 5,  // cloaked
    BOT_DRILLER = 6,  // vulcan
    BOT_BRAIN = ROBOT_BRAIN,
    BOT_WASP = 8,
    BOT_LANCER = 9,   // plasma
    BOT_SAPPER = 10,  // unarmed: for the fleeing, bomb-laying behaviour
    BOT_SIEGE = 11,   // homing missiles
    BOT_MITE = 14,
    BOT_BOSS_WARDEN = 24,  // boss flag 1, or 21 in the second game
    BOT_BOSS_HIVE = 25,    // boss flag 2, or 22 in the second game

    // The second game's.
    BOT_SNIPER = 26,
    BOT_KAMIKAZE = 27,
    BOT_GUIDE = 28,
    BOT_THIEF = 29,
    BOT_BOSS_FORGE = 30,    // boss flag 23: only missiles and bullets hurt it
    BOT_BOSS_CITADEL = 31,  // boss flag 26: only energy hurts it, and only from behind
    BOT_LEECH = 32,         // melee; drains energy
    BOT_BURSTER = 33,       // releases homing blobs when it dies
    BOT_CAPACITOR = ROBOT_COUNTDOWN_EXTENDER,
};

enum class Role { light, medium, heavy, melee, special, boss };

struct RobotKind {
    Robot type;
    Role role;
    fix size;
    fix strength;
    bool second_game_only = false;
};

constexpr fix ROBOT_DRAG = 0.03_fix;

constexpr RobotKind ROBOTS[] = {
    {BOT_DRONE, Role::light, 4.0_fix, 24.0_fix},
    {BOT_CLAW, Role::melee, 4.75_fix, 60.0_fix},
    {BOT_SPIDER, Role::medium, 6.0_fix, 90.0_fix},
    {BOT_SENTRY, Role::medium, 4.5_fix, 70.0_fix},
    {BOT_BRUTE, Role::heavy, 5.5_fix, 110.0_fix},
    {BOT_PHANTOM, Role::medium, 4.5_fix, 60.0_fix},
    {BOT_DRILLER, Role::medium, 4.5_fix, 55.0_fix},
    {BOT_BRAIN, Role::special, 4.0_fix, 50.0_fix},
    {BOT_WASP, Role::light, 3.75_fix, 18.0_fix},
    {BOT_LANCER, Role::medium, 5.0_fix, 75.0_fix},
    {BOT_SAPPER, Role::special, 4.25_fix, 45.0_fix},
    {BOT_SIEGE, Role::heavy, 6.5_fix, 200.0_fix},
    {BOT_MITE, Role::light, 2.5_fix, 8.0_fix},
    {BOT_BOSS_WARDEN, Role::boss, 12.0_fix, 1500.0_fix},
    {BOT_BOSS_HIVE, Role::boss, 13.0_fix, 2500.0_fix},
    {BOT_SNIPER, Role::medium, 4.75_fix, 50.0_fix, true},
    {BOT_KAMIKAZE, Role::light, 3.0_fix, 15.0_fix, true},
    {BOT_GUIDE, Role::special, 2.75_fix, 500.0_fix, true},
    {BOT_THIEF, Role::special, 4.0_fix, 200.0_fix, true},
    {BOT_BOSS_FORGE, Role::boss, 12.0_fix, 2000.0_fix, true},
    {BOT_BOSS_CITADEL, Role::boss, 13.0_fix, 2000.0_fix, true},
    {BOT_LEECH, Role::melee, 4.0_fix, 40.0_fix, true},
    {BOT_BURSTER, Role::heavy, 5.0_fix, 100.0_fix, true},
    {BOT_CAPACITOR, Role::special, 5.0_fix, 80.0_fix, true},
};

// A type's row of ROBOTS. The types without a name, which bosses call in, repeat small robots.
constexpr int robot_row(int type) {
    int row = 0;
    for (const RobotKind& kind : ROBOTS) {
        if (kind.type == type)
            return row;
        ++row;
    }
    constexpr Robot stand_ins[] = {BOT_DRONE, BOT_WASP, BOT_CLAW, BOT_DRILLER};
    return robot_row(stand_ins[type % 4]);
}

constexpr const RobotKind& robot_kind(int type) {
    return ROBOTS[robot_row(type)];
}

constexpr int robot_model(int type) {
    return MODEL_FIRST_ROBOT + robot_row(type);
}

constexpr fix robot_mass(int type) {
    return fix_mul(robot_kind(type).size, robot_kind(type).size) / 4;
}

}  // namespace sample
