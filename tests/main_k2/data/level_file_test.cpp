/*
 * Writes mines out as level files, loads them and checks the globals they fill, from names and
 * palettes to objects, triggers and light. One richly furnished mine serves most tests: written in
 * different versions it shows which fields each version carries, and with one value spoiled it
 * shows what the loader refuses. A result of 0 means loaded, 2 or 3 a refusal at different stages.
 * Further tests load the levels of the listed missions, follow a refusal from the main menu and
 * check how file extensions are changed.
 */
#include "data/level_file.h"

#include <gmock/gmock.h>

#include <functional>

#include "cfile/cfile.h"
#include "data/ham_file.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "flow/game.h"
#include "flow/mission.h"
#include "game/loaded_data.h"
#include "multi/items.h"
#include "sample_data/data_set.h"
#include "sample_data/mines/level_file.h"
#include "sample_data/mines/lighting.h"
#include "world/flickering_lights.h"
#include "world/reactor.h"
#include "world/side_lights.h"
#include "world/station.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

using sample::Bytes;
using sample::Mine;
using testing::HasSubstr;

using LevelFile = LoadedData;

// A little of everything.
Mine furnished_mine() {
    Mine mine = sample::corridor(9);
    mine.name = "Furnished";
    mine.palette = "other.256";
    mine.countdown = 45;
    mine.reactor_strength = 300;
    mine.secret_return_segment = 2;
    mine.flickering_lights.push_back({{1, Mine::TOP}, 0xF0F0F0F0, 0.25});
    mine.side({1, Mine::TOP}).overlay = sample::TEX_LAMP_WHITE;
    mine.side({0, Mine::BOTTOM}).texture = sample::TEX_LAVA;
    mine.door({6, Mine::FRONT});
    mine.station(1, Mine::Station::energy);
    mine.robot_maker(3, {sample::BOT_CLAW, sample::BOT_LEECH});
    mine.trigger({0, Mine::FRONT}, Mine::Action::open_door, {{6, Mine::FRONT}});
    mine.trigger({1, Mine::FRONT}, Mine::Action::robot_maker, {{3, Mine::FRONT}});
    mine.reactor_links = {{6, Mine::FRONT}};
    mine.robot(sample::BOT_DRONE, 2);
    mine.powerup(POW_VULCAN, 3);
    mine.powerup(POW_HOMING_4, 3).count = 7;
    mine.placed_mine(4);
    mine.hostage(5);
    mine.reactor(8);
    // Light is baked last, since it depends on the lamp and the lava set above.
    sample::bake_light(mine, 0.25);
    return mine;
}

// In the game data's directory.
enum Section { TRIGGERS = 71, LAMPS = 119, GLOWS = 131 };

TEST_F(LevelFile, EveryVersionLoads) {
    const Mine mine = furnished_mine();
    for (int version = 1; version <= 8; ++version) {
        for (int data_version = 22; data_version <= 32; ++data_version) {
            SCOPED_TRACE(testing::Message() << version << "/" << data_version);
            ASSERT_EQ(load(sample::level_file_k2(mine, version, data_version)), 0);

            EXPECT_EQ(Current_level_name, "Furnished");
            // A field that came with a later version must fall back to its default in an older
            // file, here the palette before version 2.
            EXPECT_EQ(Level_palette_name, version >= 2 ? "other.256" : "groupa.256");
            EXPECT_EQ(Level_reactor_countdown, version >= 3 ? 45 : 30);
            EXPECT_EQ(Level_reactor_strength, version >= 4 ? 300 : -1);
            EXPECT_EQ(Secret_return_segment, version >= 6 ? 2 : 0);
            EXPECT_EQ(Secret_return_orient.fvec.z, version >= 6 ? F1_0 : 0);
            EXPECT_EQ(Num_flickering_lights, version >= 7);
            EXPECT_EQ(Num_delta_light_indices, data_version >= 29);

            // The ship, the robot, two powerups, the placed mine, the hostage and the reactor make
            // seven, so the reactor in segment 8 is object 6.
            ASSERT_EQ(num_objects, 7);
            // The robot's size must be the radius of its model.
            EXPECT_EQ(Objects[1].size, Polygon_models[Robot_info[sample::BOT_DRONE].model_num].rad);
            EXPECT_EQ(Objects[2].ctype.powerup_info.count, 196);
            // The count of 7 is kept from data version 25 on; before that a powerup gets 1. The
            // vulcan above was given no count, and gets its usual 196 rounds.
            EXPECT_EQ(Objects[3].ctype.powerup_info.count, data_version >= 25 ? 7 : 1);
            EXPECT_TRUE(Objects[4].mtype.phys_info.flags & PF_FREE_SPINNING);
            EXPECT_EQ(Segments[8].objects, 6);

            ASSERT_EQ(Num_triggers, 2);
            EXPECT_EQ(Triggers[0].type, TT_OPEN_DOOR);
            EXPECT_EQ(Triggers[1].type, TT_MATCEN);
            EXPECT_EQ(wall_of(6, Mine::FRONT)->controlling_trigger, 0);
            EXPECT_EQ(Reactor_triggers.seg[0], 6);
            EXPECT_EQ(Stations[Robot_makers[0].fuelcen_num].segnum, 3);
            EXPECT_EQ(Robot_makers[0].robot_flags[1], data_version >= 27 ? 1u : 0u);
            // The lava lies in segment 0, so its nearness reaches five segments along the corridor
            // and ends before the sixth.
            EXPECT_EQ(segment_data(5).flags, SEGMENT_NEAR_LAVA);
            EXPECT_EQ(segment_data(6).flags, 0);
        }
    }
}

// A ship brought back from the secret level facing no way could not turn or move.
TEST_F(LevelFile, ASecretReturnThatFacesNoWayIsMadeSound) {
    Mine mine = furnished_mine();
    mine.secret_return_axes = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    ASSERT_EQ(load(mine), 0);
    EXPECT_EQ(Secret_return_orient, vm_identity_matrix);

    // Only the forward axis is given, at twice the proper length. It must come out with length 1,
    // and an up axis of length 1 must be made to go with it.
    mine.secret_return_axes = {{0, 0, 0}, {0, 0, 0}, {0, 0, 2}};
    ASSERT_EQ(load(mine), 0);
    EXPECT_EQ(Secret_return_orient.fvec, (vm_vector{0, 0, F1_0}));
    EXPECT_EQ(vm_vec_mag(Secret_return_orient.uvec), F1_0);
}

TEST_F(LevelFile, TheExpansionsLevelsNeedItsData) {
    // The archive holds one unrelated text file, so the data that a version 8 level asks for
    // cannot be found.
    test::replace_file("bare.hog", sample::hog_archive(std::vector<sample::File>{{"a.txt", {}}}));
    ASSERT_TRUE(cfile_init("bare.hog"));
    const Bytes file = sample::level_file_k2(sample::corridor(2), 8);
    EXPECT_EQ(refusal(file), "This level requires the Tarvosk Enhanced version of K2.");
}

TEST_F(LevelFile, EverySampleLevelLoadsAndPagesInWithoutAFlush) {
    const int missions = mission_list_build(true);
    ASSERT_GT(missions, 0);
    for (int mission = 0; mission < missions; ++mission) {
        ASSERT_TRUE(mission_load(mission));
        // Secret levels have negative numbers, so the loop runs from the last of them up to the
        // last normal level and skips 0, which is no level.
        for (int level = Last_secret_level; level <= Last_level; ++level) {
            if (level == 0)
                continue;
            const std::string_view name = mission_level_file(level);
            ASSERT_EQ(load_level(name), 0) << name;
            // The counter is read after loading. Paging in accounts for one flush by itself; a
            // second would mean that the level's bitmaps did not fit in the cache together.
            const int flushes = piggy_page_flushed;
            piggy_level_page_in();
            level_read_hxm(name);
            EXPECT_EQ(piggy_page_flushed, flushes + 1) << name;
            EXPECT_FALSE(Game_bitmaps[Gauge_bitmaps[0]].bm_flags & BM_FLAG_PAGED_OUT);
        }
    }
}

TEST_F(LevelFile, ANetgameCountsEachLevelsPowerups) {
    Game_mode = GM_NETWORK;
    ASSERT_EQ(load(furnished_mine()), 0);
    EXPECT_EQ(multi_powerup_limits[POW_HOMING_4], 1);
    // The pack counts once under its own id in the limits, but as four single missiles among the
    // powerups in the mine.
    EXPECT_EQ(multi_powerups_in_mine[POW_HOMING_1], 4);

    ASSERT_EQ(load(sample::corridor(3)), 0);
    // The counts must start from zero with each level and not add up.
    EXPECT_EQ(multi_powerups_in_mine[POW_HOMING_1], 0);
}

TEST_F(LevelFile, NumbersOutsideTheirTablesAreRefused) {
    const struct {
        const char* what;
        std::function<void(Mine&)> spoil;
        int result;
    } cases[] = {
        {"palette", [](Mine& m) { m.palette = "../x.256"; }, 2},
        {"return", [](Mine& m) { m.secret_return_segment = 9; }, 2},
        {"flicker", [](Mine& m) { m.flickering_lights[0].place.side = 6; }, 2},
        {"flickers", [](Mine& m) { m.flickering_lights.resize(101); }, 2},
        {"glow", [](Mine& m) { m.lamps[0].glows[0].place.segment = 9; }, 3},
        {"reactor id", [](Mine& m) { m.objects[6].id = MAX_REACTORS; }, 3},
    };
    for (const auto& [what, spoil, result] : cases) {
        // Each case spoils a mine of its own, so no earlier damage can cause the refusal.
        Mine mine = furnished_mine();
        spoil(mine);
        EXPECT_EQ(load(mine), result) << what;
    }

    Bytes old = sample::level_file_k2(furnished_mine(), 7, 30);
    // The trigger section's record size is changed to one that the loader does not accept.
    test::poke(old, test::directory_field(old, TRIGGERS + 8), 53);
    EXPECT_EQ(load(old), 3);
    // Data version 21 is one below the oldest that loads, 22.
    EXPECT_EQ(load(sample::level_file_k2(furnished_mine(), 7, 21)), 3);
}

TEST_F(LevelFile, SectionsHaveTheirLimits) {
    const struct {
        Section section;
        int too_many;
        const char* message;
    } cases[] = {
        {LAMPS, 501, "than MAX_DL_INDICIES(500)"},
        {GLOWS, 10001, "than MAX_DELTA_LIGHTS(10000)"},
    };
    for (const auto& [section, too_many, message] : cases) {
        Bytes file = test::level_file(furnished_mine());
        // Only the count in the directory is changed; the records stay as they were. Both a count
        // one past the limit and a negative one have to be refused.
        test::poke(file, test::directory_field(file, section + 4), too_many);
        EXPECT_THAT(refusal(file), HasSubstr(message));
        EXPECT_EQ(load(file), 3) << message;
        test::poke(file, test::directory_field(file, section + 4), -1);
        EXPECT_EQ(load(file), 3) << message;
    }
}

TEST_F(LevelFile, NoDamageIsHarmful) {
    survive_damage(test::level_file(furnished_mine()));
}

TEST_F(GameTest, ADamagedLevelEndsTheGameWithItsName) {
    Mine mine = sample::corridor(2);
    // The mine has segments 0 and 1, so a return to segment 2 is refused with error 2, the number
    // expected in the message.
    mine.secret_return_segment = 2;
    in_main_menu([&] {
        test::replace_file(Level_names[0].c_str(), test::level_file(mine));
        EXPECT_THAT(test::answer_until_level_refused(),
                    HasSubstr("<" + std::string(Level_names[0].view()) + ">, error = 2"));
    });
}

TEST(FileNames, ExtensionsAreReplaced) {
    EXPECT_EQ(filename_set_extension("deep.rl2", ".HXM"), "deep.HXM");
    // The leading dot does not start an extension, and the name is cut at the space. The new
    // extension may come with or without its dot.
    EXPECT_EQ(filename_set_extension(".my level.rl2", "HXMS"), ".my.HXM");
    // A name too long to take the extension comes back unchanged.
    EXPECT_EQ(filename_set_extension(std::string(123, 'a'), "HXM"), std::string(123, 'a'));
    // This function cuts at the first dot, so the middle part is lost too; a name without a dot
    // simply gets the extension added.
    EXPECT_EQ(filename_change_extension("a.b.256", ".PIG"), "a.PIG");
    EXPECT_EQ(filename_change_extension("ice", "PIG"), "ice.PIG");
}

}  // namespace
