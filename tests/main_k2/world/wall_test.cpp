#include "data/ids.h"
#include "flow/player.h"
#include "game/simulation.h"
#include "world/cloaking_wall.h"
#include "world/door.h"
#include "world/reactor.h"
#include "world/station.h"
#include "world/stuck_objects.h"
#include "world/trigger.h"

namespace {

using sample::Mine;
using WallTest = GameTest;

constexpr int FRAMES_A_SECOND = F1_0 / test::STEP;

wall& wall_ahead(int segnum) {
    return *wall_of(segnum, Mine::FRONT);
}

bool can_pass(int segnum) {
    const int from_front = wall_is_doorway(segnum, Mine::FRONT) & WID_FLY;
    EXPECT_EQ(from_front, wall_is_doorway(segnum + 1, Mine::BACK) & WID_FLY);
    return from_front;
}

int frame_shown(int segnum) {
    return side_of(segnum, Mine::FRONT).tmap_num -
           sample::wall_clip_texture(wall_ahead(segnum).clip_num);
}

TEST_F(WallTest, AnAutomaticDoorWaitsAndNeverClosesOnTheShip) {
    Mine mine = sample::corridor(3);
    mine.door({1, Mine::FRONT});
    play(mine, [] {
        Wall_anims[wall_ahead(1).clip_num].play_time = F1_0;
        door_open(1, Mine::FRONT);
        for (int frame = 1; frame < sample::WALL_CLIP_FRAMES; frame++) {
            test::step_world(FRAMES_A_SECOND / sample::WALL_CLIP_FRAMES);
            EXPECT_EQ(frame_shown(1), frame);
            EXPECT_EQ(can_pass(1), frame > 4);
        }
        test::step_world(FRAMES_A_SECOND * 33 / 8);
        EXPECT_EQ(wall_ahead(1).state, WALL_DOOR_WAITING);
        test::step_world(FRAMES_A_SECOND / 4);
        EXPECT_EQ(wall_ahead(1).state, WALL_DOOR_CLOSING);

        test::place_ship(2);
        ConsoleObject->pos.z -= 8.0_fix;
        test::step_world(10 * FRAMES_A_SECOND);
        EXPECT_EQ(wall_ahead(1).state, WALL_DOOR_WAITING);
        test::place_ship(0);
        test::step_world(FRAMES_A_SECOND);
        EXPECT_FALSE(can_pass(1));
        EXPECT_EQ(frame_shown(1), 0);
        EXPECT_EQ(Num_open_doors, 0);
    });
}

TEST_F(WallTest, ALinkedDoorThatStaysOpenFinishesBothHalvesAndLeavesOthersAlone) {
    Mine mine = sample::corridor(5);
    const int first = mine.door({1, Mine::FRONT}, {.closes_itself = false});
    const int second = mine.door({2, Mine::FRONT}, {.closes_itself = false});
    mine.walls[first].linked_wall = second;
    mine.door({3, Mine::FRONT});
    play(mine, [] {
        door_open(1, Mine::FRONT);
        door_open(3, Mine::FRONT);
        test::step_world(3 * FRAMES_A_SECOND);
        for (const int segnum : {1, 2}) {
            EXPECT_EQ(wall_ahead(segnum).state, WALL_DOOR_OPEN);
            EXPECT_EQ(frame_shown(segnum), sample::WALL_CLIP_FRAMES - 1);
        }
        EXPECT_EQ(Num_open_doors, 1);
        EXPECT_EQ(wall_ahead(3).state, WALL_DOOR_WAITING);
    });
}

TEST_F(WallTest, FullTablesRefuseADoorAndOpenACloakAtOnce) {
    Mine mine = sample::corridor(MAX_DOORS + MAX_CLOAKING_WALLS + 3);
    for (int i = 0; i <= MAX_DOORS; i++)
        mine.door({i, Mine::FRONT});
    for (int i = 0; i <= MAX_CLOAKING_WALLS; i++)
        mine.wall({MAX_DOORS + 1 + i, Mine::FRONT}, Mine::WallKind::closed);
    play(mine, [] {
        for (int i = 0; i <= MAX_DOORS; i++)
            door_open(i, Mine::FRONT);
        EXPECT_EQ(wall_ahead(MAX_DOORS - 1).state, WALL_DOOR_OPENING);
        EXPECT_EQ(wall_ahead(MAX_DOORS).state, WALL_DOOR_CLOSED);
        for (int i = 0; i <= MAX_CLOAKING_WALLS; i++) {
            wall_start_cloak(MAX_DOORS + 1 + i, Mine::FRONT);
            EXPECT_EQ(can_pass(MAX_DOORS + 1 + i), i == MAX_CLOAKING_WALLS);
        }
    });
}

TEST_F(WallTest, ABlastableWallCrumblesUnderThePlayersShotsOnly) {
    Mine mine = sample::corridor(3);
    mine.blastable_wall({1, Mine::FRONT});
    mine.robot(sample::BOT_DRONE, 2, Mine::HOLD);
    play(mine, [] {
        Wall_anims[sample::CLIP_BLAST_PANEL].flags &= ~WCF_EXPLODES;
        const object& robots_shot =
            test::launch(WEAPON_LASER_1, {}, test::AHEAD, test::first_object(OBJ_ROBOT));
        const object& own_shot = test::launch(WEAPON_LASER_1, {});
        const auto hit = [](const object& hitter, fix damage) {
            EXPECT_EQ(wall_hit_by(1, Mine::FRONT, damage, Player_num, hitter), WHP_BLASTABLE);
        };
        hit(robots_shot, 50.0_fix);
        hit(*ConsoleObject, 50.0_fix);
        EXPECT_EQ(wall_ahead(1).hps, 100.0_fix);
        hit(own_shot, 30.0_fix);
        EXPECT_EQ(frame_shown(1), 2);
        hit(own_shot, 57.5_fix);
        EXPECT_FALSE(can_pass(1));
        hit(own_shot, 1);
        EXPECT_TRUE(can_pass(1));
    });
}

TEST_F(WallTest, AFlareStaysInADoorUntilItOpens) {
    Mine mine = sample::corridor(3);
    mine.door({1, Mine::FRONT}, {.locked = true});
    play(mine, [] {
        const object& flare = test::launch(WEAPON_FLARE, segment_center(1));
        test::step_world(FRAMES_A_SECOND);
        ASSERT_EQ(Num_stuck_objects, 1);
        EXPECT_EQ(flare.mtype.phys_info.velocity, vm_vector{});
        door_open(1, Mine::FRONT);
        test::step_world(FRAMES_A_SECOND / 4);
        EXPECT_EQ(test::count_objects(OBJ_WEAPON), 0);
        EXPECT_EQ(Num_stuck_objects, 0);
    });
}

TEST_F(WallTest, AReversedCloakGivesTheWallItsLightBack) {
    Mine mine = sample::corridor(3);
    mine.wall({1, Mine::FRONT}, Mine::WallKind::open);
    play(mine, [] {
        const auto& corners = side_of(1, Mine::FRONT).uvls;
        const auto lit = corners;
        wall_start_decloak(1, Mine::FRONT);
        test::step_world(FRAMES_A_SECOND * 3 / 4);
        EXPECT_EQ(corners[0].l, lit[0].l / 2);

        wall_start_cloak(2, Mine::BACK);
        test::step_world(FRAMES_A_SECOND * 3 / 4);
        EXPECT_EQ(wall_ahead(1).cloak_value, MAX_CLOAK_VALUE);
        test::step_world();
        EXPECT_TRUE(can_pass(1));
        EXPECT_EQ(corners, lit);
        EXPECT_EQ(Num_cloaking_walls, 0);
    });
}

TEST_F(WallTest, TriggersSkipLinksToSidesWithoutWallsNeighboursOrMakers) {
    Mine mine = sample::corridor(3);
    mine.trigger({2, Mine::LEFT}, Mine::Action::open_door,
                 {{1, Mine::FRONT}, {1, Mine::TOP}, {2, Mine::LEFT}});
    play(mine, [] {
        for (int type = 0; type <= TT_NO_EFFECT + 1; type++) {
            for (const wall_type lone_wall : {WALL_DOOR, WALL_BLASTABLE, WALL_CLOSED}) {
                if (type == TT_EXIT || type == TT_SECRET_EXIT)
                    continue;
                Triggers[0].type = static_cast<trigger_type>(type);
                Walls[0].type = lone_wall;
                EXPECT_FALSE(trigger_activate(0, Player_num, true));
                test::step_world(12, 0.1_fix);
            }
        }
        EXPECT_EQ(Num_open_doors + Num_cloaking_walls, 0);
    });
}

// The record comes back whole from `size` bytes, and is refused with 127 at any of the offsets.
template <typename Record>
void check_saved(const Record& record, void (*write)(const Record&, ByteWriter&),
                 void (*read)(Record&, ByteReader&), size_t size,
                 std::initializer_list<int> index_offsets) {
    ByteWriter out;
    write(record, out);
    ASSERT_EQ(out.written().size(), size);

    Record copy{};
    ByteReader in(out.written());
    read(copy, in);
    ByteWriter again;
    write(copy, again);
    EXPECT_TRUE(in.ok() && std::ranges::equal(out.written(), again.written())) << size << " bytes";

    for (const int offset : index_offsets) {
        std::vector<uint8_t> bytes(out.written().begin(), out.written().end());
        bytes[offset] = 127;
        ByteReader damaged(bytes);
        read(copy, damaged);
        EXPECT_FALSE(damaged.ok()) << "byte " << offset << " of " << size;
    }
}

TEST_F(WallTest, SavedRecordsKeepTheirLayoutAndMustFitTheLevel) {
    Mine mine = sample::corridor(5);
    mine.door({1, Mine::FRONT});
    mine.wall({2, Mine::FRONT}, Mine::WallKind::closed);
    mine.robot_maker(4, {sample::BOT_DRONE});
    mine.trigger({0, Mine::FRONT}, Mine::Action::open_door, {{1, Mine::FRONT}});
    mine.reactor_links = {{1, Mine::FRONT}};
    play(mine, [] {
        door_open(1, Mine::FRONT);
        wall_start_cloak(2, Mine::FRONT);
        test::step_world(3);
        check_saved(Walls[0], wall_write_saved, wall_read_saved, 24,
                    {0, 4, 12, 16, 18, 19, 20, 22});
        check_saved(Active_doors[0], active_door_write_saved, active_door_read_saved, 16,
                    {0, 4, 8});
        check_saved(Cloaking_walls[0], cloaking_wall_write_saved, cloaking_wall_read_saved, 40,
                    {0, 2});
        check_saved(Triggers[0], trigger_write_saved, trigger_read_saved, 52, {2, 12, 32});
        check_saved(Reactor_triggers, reactor_triggers_write_saved, reactor_triggers_read_saved, 42,
                    {0, 2, 22});
        check_saved(Stations[0], station_write_saved, station_read_saved, 40, {0, 1, 4});
        check_saved(Robot_makers[0], robot_maker_write_saved, robot_maker_read_saved, 20, {16, 18});
    });
}

}  // namespace
