// How the robots fight.
#include <algorithm>

#include "sample_data/sounds.h"
#include "sample_data/tables/robot_designs.h"
#include "sample_data/tables/weapons.h"

namespace sample {
namespace {

// There are 24 records in FIGURES but 26 or 66 type numbers to fill, so in either game several
// numbers share a kind. add_robots runs through these counts and lets robot_row choose the kind.
constexpr int FIRST_GAME_TYPES = 26;
constexpr int SECOND_GAME_TYPES = 66;
// Added to the boss numbers of FIGURES in the second game only, so that 1, 2, 3 and 6 become 21,
// 22, 23 and 26.
constexpr int SECOND_GAME_BOSS_BASE = 20;

// How much of its swing a limb takes in each pose.
constexpr float POSE_SWINGS[POSES] = {1, 0.25f, 0, -0.5f, 1.2f};

// The sound for seeing the player comes first and the one for attacking second. BOSS has a first
// sound of its own but attacks with the sound of HEAVY.
constexpr Voice SMALL{SFX_SMALL_ROBOT_SEES, SFX_SMALL_ROBOT_ATTACKS};
constexpr Voice MEDIUM{SFX_MEDIUM_ROBOT_SEES, SFX_MEDIUM_ROBOT_ATTACKS};
constexpr Voice HEAVY{SFX_HEAVY_ROBOT_SEES, SFX_HEAVY_ROBOT_ATTACKS};
constexpr Voice BOSS{SOUND_BOSS_DRONE, SFX_HEAVY_ROBOT_ATTACKS};

// clang-format off
constexpr RobotRecord FIGURES[] = {
    {.type = BOT_DRONE, .score = 100, .voice = SMALL, .weapon = SHOT_LIGHT_LASER,
     .fire_wait = 1.8, .burst = 2, .drop = {POW_ENERGY, 1, 4}},
    {.type = BOT_CLAW, .score = 300, .voice = MEDIUM, .fire_wait = 0.8, .speed = 28,
     .turn_time = 0.4, .circle_distance = 0, .drop = {POW_SHIELD, 1, 5}},
    {.type = BOT_SPIDER, .score = 600, .voice = MEDIUM, .weapon = SHOT_FIREBALL,
     .fire_wait = 2.2, .burst = 2, .speed = 22, .drop = {BOT_MITE, 4, 16, Drop::ROBOT}},
    {.type = BOT_SENTRY, .score = 300, .voice = MEDIUM, .weapon = SHOT_HEAVY_LASER,
     .burst = 3, .speed = 6, .turn_time = 0.8, .drop = {POW_ENERGY, 2, 6},
     .behaviour = RobotRecord::HOLD},
    {.type = BOT_BRUTE, .score = 600, .voice = HEAVY, .weapon = SHOT_ROCKET,
     .fire_wait = 3, .speed = 20, .turn_time = 0.9, .circle_distance = 50,
     .drop = {POW_CONCUSSION_1, 2, 8}},
    {.type = BOT_PHANTOM, .score = 700, .voice = MEDIUM, .weapon = SHOT_HEAVY_LASER,
     .burst = 2, .speed = 36, .drop = {POW_CLOAK, 1, 2}, .cloaked = true},
    {.type = BOT_DRILLER, .score = 500, .voice = MEDIUM, .weapon = SHOT_BULLET,
     .fire_wait = 2.2, .burst = 3, .circle_distance = 45, .drop = {POW_VULCAN_AMMO, 1, 8}},
    {.type = BOT_BRAIN, .score = 400, .voice = SMALL, .weapon = SHOT_LIGHT_LASER,
     .speed = 35, .turn_time = 0.4, .drop = {POW_SHIELD, 2, 12}},
    {.type = BOT_WASP, .score = 150, .voice = SMALL, .weapon = SHOT_LIGHT_LASER,
     .fire_wait = 1.3, .speed = 48, .turn_time = 0.35, .circle_distance = 25,
     .drop = {POW_SHIELD, 1, 3}},
    {.type = BOT_LANCER, .score = 500, .voice = MEDIUM, .weapon = SHOT_PLASMA,
     .fire_wait = 2.2, .burst = 3, .speed = 34, .drop = {POW_ENERGY, 2, 8}},
    {.type = BOT_SAPPER, .score = 300, .voice = SMALL, .weapon = SHOT_LIGHT_LASER,
     .speed = 38, .turn_time = 0.4, .drop = {POW_PROXIMITY, 1, 8},
     .behaviour = RobotRecord::FLEE},
    {.type = BOT_SIEGE, .score = 1200, .voice = HEAVY, .weapon = SHOT_SEEKER,
     .fire_wait = 3.5, .speed = 16, .turn_time = 1.1, .circle_distance = 60,
     .drop = {POW_HOMING_1, 2, 10}, .death_roll = 3},
    {.type = BOT_MITE, .score = 50, .voice = SMALL, .weapon = SHOT_LIGHT_LASER,
     .fire_wait = 2.5, .speed = 45, .turn_time = 0.4, .circle_distance = 15},
    {.type = BOT_BOSS_WARDEN, .score = 10000, .voice = BOSS, .weapon = SHOT_SEEKER,
     .second_weapon = SHOT_FIREBALL, .fire_wait = 2.5, .burst = 2, .speed = 14, .turn_time = 1,
     .circle_distance = 60, .boss = 1},
    {.type = BOT_BOSS_HIVE, .score = 20000, .voice = BOSS, .weapon = SHOT_PLASMA,
     .second_weapon = SHOT_CLUSTER, .fire_wait = 1.8, .burst = 4, .speed = 14, .turn_time = 1,
     .circle_distance = 60, .boss = 2},
    {.type = BOT_SNIPER, .score = 800, .voice = MEDIUM, .weapon = SHOT_SLUG,
     .fire_wait = 2.5, .speed = 50, .turn_time = 0.35, .circle_distance = 70,
     .drop = {POW_MERCURY_1, 1, 6}, .behaviour = RobotRecord::SNIPER},
    {.type = BOT_KAMIKAZE, .score = 200, .voice = SMALL, .speed = 45, .turn_time = 0.3,
     .circle_distance = 0, .blast = 10, .kamikaze = true},
    {.type = BOT_GUIDE, .voice = {SFX_GUIDE_CHIRP, SFX_GUIDE_CHIRP}, .weapon = WEAPON_FLARE,
     .speed = 55, .turn_time = 0.2, .circle_distance = 20},
    {.type = BOT_THIEF, .score = 2500, .voice = {SFX_THIEF_TAUNT, SFX_THIEF_TAUNT},
     .weapon = SHOT_FLASH, .fire_wait = 5, .speed = 65, .turn_time = 0.25, .circle_distance = 20,
     .drop = {POW_SHIELD, 3, 16}, .behaviour = RobotRecord::SNIPER, .death_roll = 4},
    {.type = BOT_BOSS_FORGE, .score = 20000, .voice = BOSS, .weapon = SHOT_FIREBALL,
     .second_weapon = SHOT_SEEKER, .fire_wait = 1.6, .burst = 4, .speed = 14, .turn_time = 1,
     .circle_distance = 60, .boss = 3},
    {.type = BOT_BOSS_CITADEL, .score = 30000, .voice = BOSS, .weapon = SHOT_ROCKET,
     .second_weapon = WEAPON_ROBOT_EARTHSHAKER, .fire_wait = 3, .burst = 2, .speed = 12,
     .turn_time = 2, .circle_distance = 60, .boss = 6},
    {.type = BOT_LEECH, .score = 400, .voice = SMALL, .fire_wait = 0.7, .speed = 34,
     .turn_time = 0.35, .circle_distance = 0, .drop = {POW_ENERGY, 3, 14}, .energy_drain = 4},
    {.type = BOT_BURSTER, .score = 900, .voice = HEAVY, .weapon = SHOT_FIREBALL,
     .burst = 2, .speed = 22, .drop = {POW_SMART, 1, 2}, .blobs = 3, .death_roll = 2},
    {.type = BOT_CAPACITOR, .score = 500, .voice = MEDIUM, .speed = 0,
     .drop = {POW_ENERGY, 2, 16}, .behaviour = RobotRecord::HOLD},
};
// clang-format on
static_assert(std::size(FIGURES) == std::size(ROBOTS));

// Appends the joints pose by pose, and within a pose limb by limb. With 4 limbs a pose takes 3
// entries, so limb 3 of pose 2 lies at first_joint + 2 * 3 + 2. A swing with a pitch of 20 gives
// 20, 5, 0, -10 and 24 over the five poses. Changing the order of the loops would move the entries
// without changing their number.
void add_poses(Tables& tables, const Design& design) {
    for (const float share : POSE_SWINGS) {
        // Limb 0 gets no joint, so a design with nothing but limb 0 adds no entries. The limb's
        // number is stored with each joint, still counted from 0.
        for (int limb = 1; limb < std::ssize(design.limbs); limb++) {
            const auto [pitch, heading, bank] = design.limbs[limb].swing;
            tables.joints.push_back({limb, {pitch * share, heading * share, bank * share}});
        }
    }
}

// Builds the record of one kind and, as side effects, its model and its joints. The figures are
// found by type, so FIGURES need not be in the order of ROBOTS, but each type there must have its
// entry: the result of the search is used without a check, and the static_assert compares only the
// sizes. The record is a copy, which leaves the table itself as it was.
RobotRecord add_kind(Tables& tables, const RobotKind& kind) {
    RobotRecord robot = *std::ranges::find(FIGURES, kind.type, &RobotRecord::type);
    // A boss of 0 means an ordinary robot and has to stay 0, so the base is added only to numbers
    // that are already set.
    if (robot.boss && tables.second_game())
        robot.boss += SECOND_GAME_BOSS_BASE;
    const Design design = robot_design(kind.type);
    set_model(tables, robot_model(kind.type), design, from_fix(kind.size));
    // Must be read before add_poses appends: the size at this moment is the index of this robot's
    // first joint.
    robot.first_joint = static_cast<int>(tables.joints.size());
    add_poses(tables, design);
    return robot;
}

}  // namespace

// Works in two passes. The first makes one record for each kind that the game has, together with
// its model and joints; the second copies those records out to the type numbers. Types that share
// a kind therefore share its first_joint too, and no joints are stored twice.
void add_robots(Tables& tables) {
    std::vector<RobotRecord> kinds;
    for (const RobotKind& kind : ROBOTS) {
        // A kind that is left out here moves the later ones down a place in `kinds`, so the rows
        // from robot_row must agree with the list after this choice.
        if (tables.second_game() || !kind.second_game_only)
            kinds.push_back(add_kind(tables, kind));
    }
    // A row beyond the kinds that were made throws std::out_of_range from at() instead of reading
    // past the end.
    for (int type = 0; type < (tables.second_game() ? SECOND_GAME_TYPES : FIRST_GAME_TYPES); type++)
        tables.robots.push_back(kinds.at(robot_row(type)));
}

}  // namespace sample
