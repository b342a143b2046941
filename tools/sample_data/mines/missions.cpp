/*
 * Describes the levels of both games as recipes and turns each recipe into a level file in the
 * data set. The first game's campaign is computed, its tables being cut to suit each level's
 * number, while the second game's campaign and the arena are written out field by field.
 * add_missions drives it all: it fetches the recipes for the set's game, passes each through
 * level_file, then adds the exit scenes or the mission text, and the arena last. The order of the
 * recipes carries meaning, since secret levels must follow the ordinary ones.
 */
#include "sample_data/mines/missions.h"

#include <algorithm>
#include <string>

#include "sample_data/mines/level_file.h"
#include "sample_data/mines/terrain.h"

namespace sample {
namespace {

// These initialisers are positional, seven textures and then a number, so an entry must keep its
// place: the sixth is the water or lava, the seventh the lamp.
constexpr Scenery QUARRY{TEX_ROCK_BROWN,  TEX_GRAVEL, TEX_PANEL_BLUE, TEX_FLOOR_TILES,
                         TEX_PANEL_STEEL, TEX_WATER,  TEX_LAMP_AMBER, 0.22};
constexpr Scenery FOUNDRY{TEX_ROCK_RED, TEX_ROCK_DARK, TEX_PANEL_RUST, TEX_FLOOR_PLATE,
                          TEX_PIPES,    TEX_LAVA,      TEX_LAMP_AMBER, 0.16};
constexpr Scenery GLACIER{TEX_ICE,  TEX_ROCK_GREY, TEX_PANEL_STEEL, TEX_FLOOR_TILES,
                          TEX_RIBS, TEX_WATER,     TEX_LAMP_BLUE,   0.22};
constexpr Scenery GROTTO{TEX_ROCK_GREEN, TEX_GRAVEL, TEX_PANEL_GREEN, TEX_FLOOR_PLATE,
                         TEX_VENTS,      TEX_WATER,  TEX_LAMP_WHITE,  0.16};
constexpr Scenery DUNES{TEX_SANDSTONE,  TEX_ROCK_BROWN, TEX_BLOCKS,     TEX_FLOOR_TILES,
                        TEX_PANEL_RUST, TEX_LAVA,       TEX_LAMP_AMBER, 0.19};
constexpr Scenery CORE{TEX_ROCK_DARK, TEX_EMBER_ROCK, TEX_CIRCUITS,   TEX_FLOOR_PLATE,
                       TEX_RIBS,      TEX_LAVA,       TEX_LAMP_WHITE, 0.16};
constexpr Scenery GEODE{TEX_CRYSTAL,     TEX_ROCK_DARK, TEX_PANEL_BLUE, TEX_FLOOR_TILES,
                        TEX_PANEL_STEEL, TEX_WATER,     TEX_LAMP_BLUE,  0.19};

// The first game.

constexpr int LEVELS_K1 = 27;
// Level numbers counted from 1, in the order of the secret levels they lead to: level 10 leads to
// levels1.rdl, 21 to levels2.rdl and 24 to levels3.rdl. None may exceed LEVELS_K1.
constexpr int SECRET_PARENTS_K1[] = {10, 21, 24};
constexpr int FIRST_BOSS_LEVEL_K1 = 7;

// One name for each recipe: 27 ordinary levels, then one for each entry of SECRET_PARENTS_K1, 30
// in all. level_k1 indexes this without a check, so a new level needs a new name in the right
// part.
constexpr const char* LEVEL_NAMES_K1[] = {
    "Surveyor's Cut",  "Slag Hollow",       "Frostwell",       "Verdigris Drift", "Ochre Galleries",
    "Cinder Seam",     "The Warden's Pit",  "Smelter Nine",    "Rime Shafts",     "Moss Sump",
    "Sandglass Works", "Ember Stope",       "Low Cistern",     "Bellows Deep",    "Blue Crevasse",
    "Lichen Vaults",   "Dust Terraces",     "Clinker Maze",    "Old Pumphouse",   "Crucible Row",
    "Hoarfrost Lode",  "Drowned Adit",      "Amber Catacombs", "Black Winze",     "Last Waystation",
    "Furnace Gate",    "Heart of the Hive", "The Geode",       "Prism Cellars",   "Starlit Lode"};

// Level n takes entry (n - 1) % 6, so level 8 is a FOUNDRY again. GEODE is kept for the secret
// levels.
constexpr Scenery SCENERIES_K1[] = {QUARRY, FOUNDRY, GLACIER, GROTTO, DUNES, CORE};

// In the order in which the campaign brings them in.
constexpr int ROBOTS_K1[] = {BOT_DRONE,   BOT_WASP,  BOT_CLAW,  BOT_SENTRY, BOT_SPIDER,  BOT_SAPPER,
                             BOT_DRILLER, BOT_BRUTE, BOT_BRAIN, BOT_LANCER, BOT_PHANTOM, BOT_SIEGE};
// level_k1 takes entries from the front, so a weapon's position decides when it first turns up:
// POW_HOMING_1, the fourth, comes at stage 2.
constexpr int WEAPONS_K1[] = {POW_LASER,       POW_CONCUSSION_4, POW_VULCAN,     POW_HOMING_1,
                              POW_VULCAN_AMMO, POW_PROXIMITY,    POW_SPREADFIRE, POW_QUAD_LASERS,
                              POW_HOMING_4,    POW_PLASMA,       POW_SMART,      POW_FUSION};
// Read four at a time from twice the level's index: index 0 gets entries 0 to 3, index 3 gets 6,
// 0, 1 and 2.
constexpr int TREASURES_K1[] = {POW_HOMING_4, POW_CLOAK,      POW_SHIELD, POW_INVULNERABILITY,
                                POW_SMART,    POW_EXTRA_LIFE, POW_MEGA};
// Read three at a time from three times the index, so index 2 gets energy_trap, secret_door and
// blast_panel.
constexpr Vault VAULTS_K1[] = {Vault::secret_door, Vault::blast_panel, Vault::automatic_door,
                               Vault::false_wall,  Vault::shield_trap, Vault::airlock,
                               Vault::energy_trap};

// `count` entries from `first` on, round and round.
template <typename T, size_t N>
std::vector<T> run_of(const T (&table)[N], int first, int count) {
    std::vector<T> run;
    // A negative count would become a huge unsigned size and make reserve throw. As it is, a count
    // of zero or less gives an empty run.
    run.reserve(std::max(count, 0));
    // The sum turns unsigned before the remainder is taken, so `first` must not be negative. It
    // may lie past the end: in a table of seven, 10 starts at entry 3.
    for (int n = 0; n < count; ++n)
        run.push_back(table[(first + n) % N]);
    return run;
}

// `stage` is the number of the level whose difficulty it has.
LevelRecipe level_k1(int index, std::string file_name, int stage, const Scenery& scenery) {
    // Stage 1 gives 2 robot types and 3 weapon types. The robots are all in use from stage 11, the
    // weapons from stage 10.
    const int robot_types = std::min<int>(1 + stage, std::size(ROBOTS_K1));
    const int weapon_types = std::min<int>(2 + stage, std::size(WEAPONS_K1));
    // `stage` sets the difficulty and `index` the variety. The integer divisions make steps:
    // robots_per_room is 2 up to stage 6, 3 from 7, 4 from 16 and 5 from 25, while robot_makers is
    // 0 at stage 1, then 1 from 2, 2 from 8 and 3 from 14, where the cap holds it. Hostages go
    // from 2 to 6 and start again every five levels.
    return {.game = Game::FIRST,
            .file_name = std::move(file_name),
            .name = LEVEL_NAMES_K1[index],
            .seed = 100 + index,
            .scenery = scenery,
            .keys = stage < 3 ? 2 : 3,
            .rooms_per_key = stage < 12 ? 3 : 4,
            .robots = run_of(ROBOTS_K1, 0, robot_types),
            .robots_per_room = 2 + (stage + 2) / 9,
            .robot_makers = std::min((stage + 4) / 6, 3),
            .weapons = run_of(WEAPONS_K1, 0, weapon_types),
            .treasures = run_of(TREASURES_K1, 2 * index, 4),
            .vaults = run_of(VAULTS_K1, 3 * index, 3),
            .hostages = 2 + index % 5};
}

std::vector<LevelRecipe> campaign_k1() {
    std::vector<LevelRecipe> levels;
    for (int n = 1; n <= LEVELS_K1; ++n) {
        const std::string file_name = (n < 10 ? "level0" : "level") + std::to_string(n) + ".rdl";
        levels.push_back(
            level_k1(n - 1, file_name, n, SCENERIES_K1[(n - 1) % std::size(SCENERIES_K1)]));
    }
    levels[FIRST_BOSS_LEVEL_K1 - 1].boss = BOT_BOSS_WARDEN;
    levels[LEVELS_K1 - 1].boss = BOT_BOSS_HIVE;
    // Replaces the GLACIER that the rotation gives level 27, as 26 % 6 is 2.
    levels[LEVELS_K1 - 1].scenery = CORE;
    // n moves on only in the call to level_k1, after the file name has been made from it.
    for (int n = 0; const int parent : SECRET_PARENTS_K1) {
        levels[parent - 1].has_secret_exit = true;
        const std::string file_name = "levels" + std::to_string(n + 1) + ".rdl";
        // The parent's number serves as the stage, so a secret level is as hard as the level that
        // leads to it, while its index gives it a name and seed of its own: the first has index
        // 27, seed 127 and stage 10.
        levels.push_back(level_k1(LEVELS_K1 + n++, file_name, parent, GEODE));
        levels.back().treasures = run_of(TREASURES_K1, 0, std::size(TREASURES_K1));
    }
    return levels;
}

// The second game. Its last recipe is the secret level.

std::vector<LevelRecipe> campaign_k2() {
    // Designated initialisers must follow the order of LevelRecipe's fields, and a field left out
    // keeps its default there. campaign_file_k2 relies on exactly one recipe having
    // has_secret_exit.
    return {
        {.game = Game::SECOND,
         .file_name = "k2lev01.rl2",
         .name = "Wellhead Station",
         .seed = 1,
         .scenery = QUARRY,
         .keys = 2,
         .robots = {BOT_DRONE, BOT_WASP, BOT_DRONE, BOT_CLAW},
         .robot_makers = 1,
         .weapons = {POW_LASER, POW_CONCUSSION_4, POW_VULCAN, POW_HEADLIGHT, POW_HOMING_1,
                     POW_AFTERBURNER, POW_VULCAN_AMMO},
         .treasures = {POW_LASER, POW_SPREADFIRE, POW_FLASH_1, POW_FULL_MAP, POW_PROXIMITY},
         .vaults = {Vault::automatic_door, Vault::barred, Vault::secret_door, Vault::blast_panel},
         .hostages = 2,
         .has_guide = true},
        {.game = Game::SECOND,
         .file_name = "k2lev02.rl2",
         .name = "Brimstone Foundry",
         .seed = 2,
         .scenery = FOUNDRY,
         .keys = 3,
         .robots = {BOT_DRONE, BOT_WASP, BOT_SENTRY, BOT_CLAW, BOT_DRILLER, BOT_SAPPER, BOT_SPIDER,
                    BOT_KAMIKAZE},
         .robots_per_room = 3,
         .robot_makers = 2,
         .weapons = {POW_LASER, POW_SPREADFIRE, POW_HOMING_4, POW_QUAD_LASERS, POW_GUIDED_1,
                     POW_GAUSS, POW_VULCAN_AMMO, POW_MERCURY_1},
         .treasures = {POW_CLOAK, POW_PLASMA, POW_AMMO_RACK, POW_SMART, POW_FLASH_4},
         .vaults = {Vault::force_field, Vault::false_wall, Vault::locking_door, Vault::airlock},
         .hostages = 3,
         .has_guide = true,
         .has_thief = true,
         .has_secret_exit = true},
        {.game = Game::SECOND,
         .file_name = "k2lev03.rl2",
         .name = "Glacier Deeps",
         .seed = 3,
         .scenery = GLACIER,
         .keys = 3,
         .robots = {BOT_WASP, BOT_DRILLER, BOT_SNIPER, BOT_LEECH, BOT_LANCER, BOT_PHANTOM,
                    BOT_BRAIN, BOT_BRUTE, BOT_MITE, BOT_CAPACITOR},
         .robots_per_room = 3,
         .robot_makers = 2,
         .boss = BOT_BOSS_WARDEN,
         .weapons = {POW_SUPER_LASER, POW_HELIX, POW_CONCUSSION_4, POW_CONVERTER, POW_SMART_MINE,
                     POW_FUSION, POW_VULCAN_AMMO, POW_MERCURY_4, POW_SMART},
         .treasures = {POW_PHOENIX, POW_GUIDED_4, POW_EXTRA_LIFE, POW_MEGA, POW_INVULNERABILITY},
         .vaults = {Vault::cloaked_wall, Vault::blackout, Vault::melting_wall, Vault::secret_door},
         .hostages = 4,
         .has_guide = true,
         .has_thief = true},
        {.game = Game::SECOND,
         .file_name = "k2lev04.rl2",
         .name = "The Hive Core",
         .seed = 4,
         .scenery = CORE,
         .keys = 3,
         .robots = {BOT_KAMIKAZE, BOT_LANCER, BOT_BURSTER, BOT_SPIDER, BOT_SNIPER, BOT_SIEGE,
                    BOT_PHANTOM, BOT_BRUTE, BOT_SAPPER},
         .robots_per_room = 4,
         .robot_makers = 3,
         .boss = BOT_BOSS_HIVE,
         .weapons = {POW_SUPER_LASER, POW_PLASMA, POW_GAUSS, POW_HOMING_4, POW_OMEGA, POW_HELIX,
                     POW_VULCAN_AMMO, POW_SMART, POW_MEGA},
         .treasures = {POW_EARTHSHAKER, POW_CLOAK, POW_MERCURY_4, POW_INVULNERABILITY},
         .vaults = {Vault::force_field, Vault::barred, Vault::false_wall, Vault::blast_panel},
         .has_guide = true},
        {.game = Game::SECOND,
         .file_name = "k2levs1.rl2",
         .name = "Crystal Hoard",
         .seed = 5,
         .scenery = GEODE,
         .keys = 1,
         .rooms_per_key = 4,
         .robots = {BOT_WASP, BOT_MITE, BOT_PHANTOM},
         .weapons = {POW_SUPER_LASER, POW_HELIX, POW_GUIDED_4},
         .treasures = {POW_EXTRA_LIFE, POW_OMEGA, POW_MEGA, POW_EARTHSHAKER, POW_PHOENIX},
         .vaults = {Vault::secret_door, Vault::melting_wall, Vault::false_wall}},
    };
}

Bytes level_file(const LevelRecipe& recipe) {
    const Mine mine = generate_mine(recipe);
    return recipe.game == Game::FIRST ? level_file_k1(mine) : level_file_k2(mine);
}

std::string mission_heading(const std::string& name, size_t levels) {
    return "name = " + name + "\ntype = normal\nnum_levels = " + std::to_string(levels) + "\n";
}

// `levels` must not be empty. Its last entry is taken for the secret level, so five recipes give
// num_levels = 4 and a list of four names.
Bytes campaign_file_k2(const std::vector<LevelRecipe>& levels) {
    std::string text = mission_heading("Vorlune 2: The Deep Seam", levels.size() - 1);
    for (size_t n = 0; n + 1 < levels.size(); ++n)
        text += levels[n].file_name + "\n";
    // The position found becomes a level number counted from 1: the second recipe gives the line
    // "k2levs1.rl2,2". With no secret exit in the list, the number would lie past the last level.
    const auto parent = std::ranges::find(levels, true, &LevelRecipe::has_secret_exit);
    text += "num_secrets = 1\n" + levels.back().file_name + "," +
            std::to_string(parent - levels.begin() + 1) + "\n";
    return to_bytes(text);
}

void add_arena_mission(DataSet& set) {
    const LevelRecipe arena = arena_recipe(set.game);
    // Kept in a variable because hog_archive is handed its address, with a count of 1.
    const File level{arena.file_name, level_file(arena)};
    const bool first_game = set.game == Game::FIRST;
    set.add_loose(first_game ? "arena.hog" : "missions/arena.hog", hog_archive({&level, 1}));
    set.add_loose(first_game ? "arena.msn" : "missions/arena.mn2",
                  to_bytes(mission_heading(arena.name, 1) + arena.file_name + "\n"));
}

}  // namespace

std::vector<LevelRecipe> campaign_recipes(Game game) {
    return game == Game::FIRST ? campaign_k1() : campaign_k2();
}

LevelRecipe arena_recipe(Game game) {
    LevelRecipe arena{.game = game,
                      .file_name = game == Game::FIRST ? "arena.rdl" : "arena.rl2",
                      .name = "Crossroads Arena",
                      .seed = 8,
                      .scenery = DUNES,
                      .robots = {BOT_DRONE, BOT_WASP},
                      .robots_per_room = 1,
                      .robot_makers = 1,
                      .weapons = run_of(WEAPONS_K1, 0, std::size(WEAPONS_K1)),
                      .treasures = {POW_CLOAK, POW_MEGA, POW_INVULNERABILITY},
                      .vaults = {Vault::secret_door, Vault::blast_panel}};
    // These six follow the twelve weapons of the shared table, which gives the second game's arena
    // 18.
    if (game == Game::SECOND) {
        arena.weapons.insert(arena.weapons.end(), {POW_GAUSS, POW_AFTERBURNER, POW_HELIX,
                                                   POW_PHOENIX, POW_SMART_MINE, POW_GUIDED_1});
    }
    return arena;
}

void add_missions(DataSet& set) {
    const std::vector<LevelRecipe> levels = campaign_recipes(set.game);
    std::vector<std::string> file_names;
    // file_names keeps the order of the recipes, secret levels included, and add_exit_scenes picks
    // each level's landscape by that order.
    for (const LevelRecipe& recipe : levels) {
        set.add(recipe.file_name, level_file(recipe));
        file_names.push_back(recipe.file_name);
    }
    if (set.game == Game::FIRST)
        add_exit_scenes(set, file_names);
    else
        set.add("k2.mn2", campaign_file_k2(levels));
    add_arena_mission(set);
}

}  // namespace sample
