// What both games' level loaders repair and refuse.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "data/tables.h"
#include "game/loaded_data.h"
#include "sample_data/writer.h"
#include "world/geometry.h"
#include "world/reactor.h"
#include "world/station.h"
#include "world/trigger.h"
#include "world/wall.h"

namespace {

using sample::Bytes;
using sample::Mine;
using test::directory_field;

using LevelChecks = LoadedData;

// In the game data's directory: an offset, then a count.
enum Section { OBJECTS = 35, WALLS = 47, DOORS = 59, TRIGGERS = 71, REACTOR = 95, MAKERS = 107 };

// The level that the refusal tests spoil, one thing at a time. Its order matters to them: the door
// is added first and is walls[0], and the objects are the player's start as number 0, the drone as
// 1 and the powerup as 2. It must load without complaint, or a refusal would prove nothing about
// the spoiled value.
Mine sound_mine() {
    Mine mine = sample::corridor(9);
    mine.reactor_links = {{6, Mine::FRONT}};
    mine.door(mine.reactor_links[0]);
    mine.trigger({0, Mine::FRONT}, Mine::Action::open_door, mine.reactor_links);
    mine.robot_maker(3, {sample::BOT_CLAW});
    mine.robot(sample::BOT_DRONE, 2);
    mine.powerup(POW_VULCAN, 3);
    return mine;
}

TEST_F(LevelChecks, RepairsWhatItCanAndKeepsNothingOfTheLevelBefore) {
    // This level has reactor links, a trigger and a robot maker, so that anything the next load
    // fails to clear would show.
    ASSERT_EQ(load(sound_mine()), 0);

    Mine mine = sample::corridor(3);
    mine.powerup(POW_SHIELD, 1).segment = 3;  // beyond the mine
    mine.powerup(POW_SHIELD, 1).segment = 2;  // recorded in the wrong segment
    // A robot number past the table is wrapped back into it: BOT_CLAW plus the number of types
    // comes out as BOT_CLAW.
    mine.robot(sample::BOT_CLAW, 2).id += N_robot_types;
    mine.walls[mine.door({1, Mine::FRONT})].trigger = 5;
    Bytes file = test::level_file(mine);
    // An offset of -1 stands for a section that is absent, so the reactor's links have to be
    // emptied, not read.
    test::poke(file, directory_field(file, REACTOR), -1);
    ASSERT_EQ(load(file), 0);

    EXPECT_EQ(Objects[2].segnum, 1);
    EXPECT_EQ(Objects[3].id, sample::BOT_CLAW);
    EXPECT_EQ(Walls[0].trigger, NO_TRIGGER);
    // The powerup beyond the mine was object 1. It is dropped and its number is free again, while
    // the later objects keep theirs.
    EXPECT_EQ(object_take_free_number(), 1);
    EXPECT_EQ(Reactor_triggers.num_links + Num_triggers + Num_robot_centers, 0);
}

// As the level writer rounds it.
vm_vector fixed(sample::Point3 p) {
    // Rounding must match the writer's exactly, because results are compared for equality: 0.6
    // becomes 39321.6 and then 39322, where a plain cast would give 39321.
    return {static_cast<fix>(std::lround(p.x * F1_0)), static_cast<fix>(std::lround(p.y * F1_0)),
            static_cast<fix>(std::lround(p.z * F1_0))};
}

void expect_orthonormal(const vm_matrix& m, const char* what) {
    // About a thousandth of F1_0, for what fixed-point normalizing loses.
    constexpr fix ROUNDING = 64;
    for (const vm_vector& row : {m.rvec, m.uvec, m.fvec})
        EXPECT_NEAR(vm_vec_mag(row), F1_0, ROUNDING) << what;
    EXPECT_NEAR(vm_vec_dot(m.fvec, m.uvec), 0, ROUNDING) << what;
    EXPECT_NEAR(vm_vec_dot(m.fvec, m.rvec), 0, ROUNDING) << what;
    EXPECT_NEAR(vm_vec_dot(m.uvec, m.rvec), 0, ROUNDING) << what;
}

// Every object: the ships whose starts these are could not turn or fly with rows of zeros.
TEST_F(LevelChecks, AnOrientationThatIsNoneIsMadeSound) {
    using sample::Axes;
    const Axes zero{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    const struct {
        const char* what;
        Axes axes;
        int object;
    } cases[] = {
        {"zero start", zero, 0},
        {"zero second start", zero, 1},
        {"zero robot", zero, 2},
        {"forward only", {{0, 0, 0}, {0, 0, 0}, {0.6, 0, 0.8}}, 1},
        {"too long", {{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}, 2},
        {"far out of range", {{30000, 0, 0}, {0, -30000, 0}, {0, 0, 30000}}, 2},
        {"bent", {{1, 0, 0}, {0, 1, 0}, {0.6, 0, 0.8}}, 1},
    };
    for (const auto& [what, axes, number] : cases) {
        Mine mine = sample::corridor(3);
        mine.warp(3);  // so that a segment's own orientation is no other's
        mine.player(1);
        mine.robot(sample::BOT_DRONE, 2);
        mine.objects[number].axes = axes;
        ASSERT_EQ(load(mine), 0) << what;
        const object& obj = Objects[number];
        expect_orthonormal(obj.orient, what);
        // Without a forward direction there is nothing to build on, so the segment's orientation
        // is expected instead. The y part needs no test, as it is zero in every case above.
        if (axes.forward.z == 0 && axes.forward.x == 0) {
            // A ship's is then made orthogonal once more, which may round it otherwise.
            const vm_matrix along_segment = segment_orientation(obj.segnum);
            EXPECT_LE(vm_vec_dist(obj.orient.fvec, along_segment.fvec), 2) << what;
            EXPECT_LE(vm_vec_dist(obj.orient.uvec, along_segment.uvec), 2) << what;
            // Were the segment's orientation the identity, a loader that simply put in the
            // identity would pass as well.
            EXPECT_NE(along_segment, vm_identity_matrix) << what;
        } else {
            // The forward row decides: it is only brought to unit length, and the other two rows
            // are fitted to it. In the "bent" case, right and forward have a dot product of 0.6,
            // and it is right that gives way.
            EXPECT_EQ(obj.orient.fvec, vm_vec_copy_normalize(fixed(axes.forward)))
                << what << ": it faces the way it was meant to";
        }
    }

    // A sound one is taken as it stands, rounding and all.
    Mine mine = sample::corridor(3);
    const Axes& axes = mine.robot(sample::BOT_DRONE, 2).face({1, 0.5, 3}).axes;
    ASSERT_EQ(load(mine), 0);
    // Compared exactly: an orientation that is only off by rounding must not be normalized again.
    EXPECT_EQ(Objects[1].orient,
              (vm_matrix{fixed(axes.right), fixed(axes.up), fixed(axes.forward)}));
}

TEST_F(LevelChecks, AMakerMayListRobotsThatDoNotExistButALevelCannotHoldThem) {
    // With one type left, the maker's list still names a robot that is not there, which is
    // allowed. With no types at all, the drone placed in the mine has no number it could be
    // wrapped to.
    N_robot_types = 1;
    EXPECT_EQ(load(sound_mine()), 0);
    N_robot_types = 0;
    EXPECT_NE(load(sound_mine()), 0);
}

TEST_F(LevelChecks, NumbersOutsideTheirTablesAreRefused) {
    // Most values are the first one out of range. Nine segments in a row have ten cross-sections
    // of four corners, so vertices run from 0 to 39 and 4 * 10 is one too many; likewise segment 9
    // follows the last, 8.
    const struct {
        const char* what;
        std::function<void(Mine&)> spoil;
    } cases[] = {
        {"vertex", [](Mine& m) { m.segments[1].vertices[7] = 4 * 10; }},
        {"child",
         [](Mine& m) {
             m.side({8, Mine::FRONT}).neighbour = 9;
         }},
        {"texture",
         [](Mine& m) {
             m.side({2, Mine::TOP}).texture = MAX_TEXTURES;
         }},
        {"overlay",
         [](Mine& m) {
             m.side({2, Mine::TOP}).overlay = MAX_TEXTURES;
         }},
        {"special", [](Mine& m) { m.segments[0].station = Mine::Station{7}; }},
        {"stations",
         [](Mine& m) {
             // The whole mine is replaced by one with a segment more than there may be stations,
             // and each segment is made a station.
             m = sample::corridor(MAX_NUM_FUELCENS + 1);
             for (Mine::Segment& segment : m.segments)
                 segment.station = Mine::Station::energy;
         }},
        {"wall number",
         [](Mine& m) {
             m.side({2, Mine::TOP}).wall = 100;
         }},
        {"wall place", [](Mine& m) { m.walls[0].place.segment = -1; }},
        {"linked wall", [](Mine& m) { m.walls[0].linked_wall = 100; }},
        {"empty clip", [](Mine& m) { m.walls[0].clip = MAX_WALL_ANIMS - 1; }},
        {"trigger link", [](Mine& m) { m.triggers[0].links[0].segment = 9; }},
        {"links", [](Mine& m) { m.triggers[0].links.resize(11); }},
        {"reactor link", [](Mine& m) { m.reactor_links[0].side = -1; }},
        {"no start", [](Mine& m) { m.objects.pop_front(); }},
        {"object type", [](Mine& m) { m.objects[1].kind = Mine::Thing{16}; }},
        {"object segment", [](Mine& m) { m.objects[1].segment = -2; }},
        {"cargo",
         [](Mine& m) {
             // Unlike the number of a robot placed in the mine, that of a robot carried as cargo
             // is not wrapped into the table but refused.
             m.objects[1].cargo = {Mine::Thing::robot, 99, 1};
         }},
        {"vclip", [](Mine& m) { m.objects[2].id = 120; }},
    };
    for (const auto& [what, spoil] : cases) {
        Mine mine = sound_mine();
        spoil(mine);
        EXPECT_NE(load(mine), 0) << what;
    }
}

TEST_F(LevelChecks, SectionsHaveTheirLimits) {
    const struct {
        Section section;
        int limit;
        const char* message;
    } cases[] = {
        {OBJECTS, MAX_OBJECTS, "over MAX_OBJECTS"},
        {WALLS, MAX_WALLS, "over MAX_WALLS"},
        {DOORS, MAX_DOORS, "over MAX_DOORS"},
        {TRIGGERS, MAX_TRIGGERS, "more than MAX_TRIGGERS"},
        {MAKERS, MAX_ROBOT_CENTERS, "over MAX_ROBOT_CENTERS"},
    };
    for (const auto& [section, limit, message] : cases) {
        Bytes file = test::level_file(sound_mine());
        // The doors' section gets the walls' offset, a place that exists in the file, so that its
        // count is what is judged.
        test::poke(file, directory_field(file, DOORS),
                   test::peek(file, directory_field(file, WALLS)));
        // The count lies four bytes after the offset, for the objects at 35 + 4 = 39. A count
        // equal to the limit is refused already.
        test::poke(file, directory_field(file, section + 4), limit);
        // The inner brackets make a std::string first; two plain character pointers could not be
        // added.
        EXPECT_THAT(refusal(file), testing::HasSubstr(message + ("(" + std::to_string(limit))));
        test::poke(file, directory_field(file, section + 4), -1);
        EXPECT_NE(load(file), 0) << message;
    }
}

}  // namespace
