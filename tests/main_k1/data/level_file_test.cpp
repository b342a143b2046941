/*
 * Loads levels made in memory and the sample levels from disk, and checks what arrives in the
 * global tables of segments, walls, triggers, stations and objects. One mine holding a bit of
 * everything serves most tests: it is written out in several file versions, damaged, or given a
 * long name. Refusals are checked by their return value or message.
 */
#include "data/level_file.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "data/piggy.h"
#include "data/tables.h"
#include "game/loaded_data.h"
#include "sample_data/mines/level_file.h"
#include "world/station.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

using sample::Bytes;
using sample::Mine;
using testing::HasSubstr;

using LevelFile = LoadedData;

// The order of the objects matters: the ship takes slot 0, then robot, powerup, hostage and
// reactor follow as Objects[1] to Objects[4].
Mine stocked_mine() {
    Mine mine = sample::corridor(5);
    mine.name = "Stocked";
    mine.segments[2].light = 0.5;
    mine.station(1, Mine::Station::energy);
    mine.robot_maker(2, {sample::BOT_CLAW});
    mine.door({3, Mine::FRONT});
    mine.trigger({0, Mine::FRONT}, Mine::Action::drain_energy).amount = 5;
    mine.robot(sample::BOT_DRONE, 1, Mine::GUARD);
    mine.powerup(POW_VULCAN, 2).count = 7;
    mine.hostage(3).id = 4;
    mine.reactor(4);
    return mine;
}

TEST_F(LevelFile, EveryVersionLoads) {
    // The reactor is to get its shields and model from these tables, so both are given values that
    // can be recognised before any level is loaded.
    std::ranges::fill(ObjStrength, 123.0_fix);
    // ObjType and ObjId run in parallel, so the place of the reactor in one is its place in the
    // other.
    const auto reactor_entry = std::ranges::find(ObjType, OBJECT_KIND_REACTOR) - ObjType.begin();
    ObjId.at(reactor_entry) = 3;
    for (int version = 22; version <= 25; ++version) {
        ASSERT_EQ(load(sample::level_file_k1(stocked_mine(), version)), 0) << version;
        EXPECT_EQ(Current_level_name, "Stocked");
        EXPECT_EQ(segment_data(0).matcen_num, -1);
        EXPECT_EQ(segment_data(1).special, SEGMENT_IS_FUEL);
        EXPECT_EQ(segment_data(2).static_light, 0.5_fix);
        EXPECT_EQ(Stations[Robot_makers[0].fuelcen_num].segnum, 2);
        EXPECT_EQ(Robot_makers[0].robot_flags[0], 1u << sample::BOT_CLAW);

        const trigger& drain = Triggers[wall_of(0, Mine::FRONT)->trigger];
        EXPECT_TRUE(drain.flags & TRIGGER_ACT_ENERGY_DRAIN);
        EXPECT_EQ(drain.value, 5.0_fix);

        ASSERT_EQ(num_objects, 5);
        EXPECT_EQ(Level_robot_count, 1);
        EXPECT_EQ(Objects[1].ctype.ai_info.behaviour, AIB_GUARD);
        // The powerup's count of 7 comes through only from version 25; older files give 1.
        EXPECT_EQ(Objects[2].ctype.powerup_info.count, version == 25 ? 7 : 1);
        // The hostage was written with id 4, which must not survive loading.
        EXPECT_EQ(Objects[3].id, 0);
        EXPECT_EQ(Objects[4].rtype.pobj_info.model_num, 3);
        EXPECT_EQ(Objects[4].shields, 123.0_fix);
    }
    // Version 21 is one below the oldest accepted, and is refused with 1.
    EXPECT_EQ(load(sample::level_file_k1(stocked_mine(), 21)), 1);
}

TEST_F(LevelFile, EverySampleLevelLoadsAndPagesInBehindTheNote) {
    std::vector<std::string> names{"levels1.rdl", "levels2.rdl", "levels3.rdl"};
    for (int level = 1; level <= 27; ++level)
        names.push_back((level < 10 ? "level0" : "level") + std::to_string(level) + ".rdl");
    for (const std::string& name : names) {
        ASSERT_EQ(load_level(name), 0) << name;
        // Paging in a level has to raise this counter by exactly one.
        const int flushes = piggy_page_flushed;
        piggy_level_page_in();
        EXPECT_EQ(piggy_page_flushed, flushes + 1) << name;
    }
}

TEST_F(LevelFile, NoDamageIsHarmful) {
    survive_damage(test::level_file(stocked_mine()));
}

TEST_F(LevelFile, TheNameEndsAtALineFeedOrAZero) {
    Mine mine = stocked_mine();
    // Fifty letters are more than a level name holds, so this also checks the cut to 35.
    mine.name = std::string(50, 'a');
    // The character right after the name is overwritten, so each ending is tried in turn on the
    // same mine.
    for (const char end : {'\n', '\0'}) {
        Bytes file = test::level_file(mine);
        *std::ranges::search(file, mine.name).end() = end;
        ASSERT_EQ(load(file), 0);
        EXPECT_EQ(Current_level_name.view(), std::string(35, 'a'));
    }
}

TEST_F(LevelFile, AFileThatIsNoLevelSaysSo) {
    const auto message = [](size_t at, int value) {
        Bytes file = test::level_file(stocked_mine());
        test::poke(file, at, value);
        return refusal(file);
    };
    EXPECT_EQ(message(0, 0), "Level file doesn't have BLVL signature.");
    EXPECT_EQ(message(12, -1), "Error reading game_top_fileinfo in gamesave");
    // The data runs out while the leading integers are read, and that is reported ahead of the
    // wrong signature that zeros would also be.
    EXPECT_EQ(refusal(Bytes(19)), "Error reading int in gamesave");
    // A missing file is no fatal error: the load returns 1 and the reason can be asked for
    // afterwards.
    EXPECT_EQ(load_level("no.rdl"), 1);
    EXPECT_EQ(level_load_failure(), "load_level: Can't open file <no.rdl>");
}

}  // namespace
