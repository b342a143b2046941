/*
 * Plays out the life of doors, blastable walls, triggers and robot makers in straight corridors,
 * where a wall on the front of segment n separates it from n + 1. A test describes the mine first,
 * enters it, and only then acts on the live walls, usually stepping the world so that animations
 * and explosions can run. Several tests fill a fixed table to one past its end, and the last one
 * passes each kind of record through its saved form.
 */
#include "data/ids.h"
#include "game/saved_records.h"
#include "game/world_test.h"
#include "weapons/exploding_walls.h"
#include "world/door.h"
#include "world/trigger.h"

namespace {

using WallTest = WorldTest;

TEST_F(WallTest, AnAutomaticDoorWaitsAndNeverClosesOnTheShip) {
    Mine mine = sample::corridor(3);
    mine.door({1, Mine::FRONT});
    enter(mine);
    // One second for the whole clip, so each step in the loop below is long enough for exactly one
    // picture. The door lets things through from picture 5 on.
    Wall_anims[wall_ahead(1).clip_num].play_time = F1_0;
    door_open(1, Mine::FRONT);
    for (int frame = 1; frame < sample::WALL_CLIP_FRAMES; frame++) {
        test::step_world(FRAMES_A_SECOND / sample::WALL_CLIP_FRAMES);
        EXPECT_EQ(frame_shown(1), frame);
        EXPECT_EQ(can_pass(1), frame > 4);
    }
    // These two steps bracket the end of the wait: 4.125 seconds on the door still stands open,
    // and a quarter of a second later it is closing.
    test::step_world(FRAMES_A_SECOND * 33 / 8);
    EXPECT_EQ(wall_ahead(1).state, WALL_DOOR_WAITING);
    test::step_world(FRAMES_A_SECOND / 4);
    EXPECT_EQ(wall_ahead(1).state, WALL_DOOR_CLOSING);

    test::place_ship(2);
    // From the middle of segment 2 this leaves the ship's centre 2 from the door, close enough to
    // be in its way for the ten seconds that follow.
    ConsoleObject->pos.z -= 8.0_fix;
    test::step_world(10 * FRAMES_A_SECOND);
    // The first game holds it where it is; the second opens it again.
    EXPECT_EQ(wall_ahead(1).state, test::by_game(WALL_DOOR_CLOSING, WALL_DOOR_WAITING));
    EXPECT_TRUE(can_pass(1));
    test::place_ship(0);
    test::step_world(FRAMES_A_SECOND);
    EXPECT_FALSE(can_pass(1));
    EXPECT_EQ(frame_shown(1), 0);
    // A closed door must also give back its entry in the table of moving doors.
    EXPECT_EQ(Num_open_doors, 0);
}

TEST_F(WallTest, ALinkedDoorThatStaysOpenFinishesBothHalvesAndLeavesOthersAlone) {
    Mine mine = sample::corridor(5);
    const int first = mine.door({1, Mine::FRONT}, {.closes_itself = false});
    const int second = mine.door({2, Mine::FRONT}, {.closes_itself = false});
    // The link makes one door_open move both halves. The door in segment 3 is not linked and
    // closes by itself, so it shows whether finishing the pair disturbs a door still in use.
    mine.walls[first].linked_wall = second;
    mine.door({3, Mine::FRONT});
    enter(mine);
    door_open(1, Mine::FRONT);
    door_open(3, Mine::FRONT);
    test::step_world(3 * FRAMES_A_SECOND);
    for (const int segnum : {1, 2}) {
        // In the first game the state stays at opening even though the last picture is showing, so
        // the picture is checked as well.
        EXPECT_EQ(wall_ahead(segnum).state, test::by_game(WALL_DOOR_OPENING, WALL_DOOR_OPEN));
        EXPECT_EQ(frame_shown(segnum), sample::WALL_CLIP_FRAMES - 1);
    }
    // The finished pair has left the table; the one entry is the door that is still waiting.
    EXPECT_EQ(Num_open_doors, 1);
    EXPECT_EQ(wall_ahead(3).state, WALL_DOOR_WAITING);
}

TEST_F(WallTest, ABlastableWallCrumblesAndInTheSecondGameOnlyUnderThePlayersShots) {
    Mine mine = sample::corridor(3);
    mine.blastable_wall({1, Mine::FRONT});
    mine.robot(sample::BOT_DRONE, 2, Mine::HOLD);
    enter(mine);
    // Without this flag the wall goes through its pictures as it weakens instead of bursting.
    Wall_anims[sample::CLIP_BLAST_PANEL].flags &= ~WCF_EXPLODES;
    const object& robots_shot = plain_shot(WEAPON_LASER_1, {}, {}, test::first_object(OBJ_ROBOT));
    const object& own_shot = plain_shot(WEAPON_LASER_1, {});
    // The answer is the same whether or not the hit does damage, so the hit points have to be
    // checked separately.
    const auto hit = [](const object& hitter, fix damage) {
        EXPECT_EQ(wall_hit_by(1, Mine::FRONT, damage, Player_num, hitter), WHP_BLASTABLE);
    };
    hit(robots_shot, 5.0_fix);
    hit(*ConsoleObject, 5.0_fix);
    // Two hits of 5 count in the first game. In the second neither a robot's shot nor the ship
    // itself does harm.
    EXPECT_EQ(wall_ahead(1).hps, test::by_game(90.0_fix, 100.0_fix));
    // Brings the wall to 70 in both games, so the steps after it need no cases.
    hit(own_shot, wall_ahead(1).hps - 70.0_fix);
    EXPECT_EQ(frame_shown(1), 2);
    // 70 - 57.5 leaves 12.5, an eighth of the full 100, and the wall still holds. The next hit is
    // the smallest possible fix, 1/65536, and takes it below that mark.
    hit(own_shot, 57.5_fix);
    EXPECT_FALSE(can_pass(1));
    hit(own_shot, 1);
    EXPECT_TRUE(can_pass(1));
}

TEST_F(WallTest, ABlastableWallExplodesOnceAndOpensAtOnceWhenNoExplosionIsFree) {
    Mine mine = sample::corridor(MAX_EXPLODING_WALLS + 2);
    // One wall more than there are places for explosions.
    for (int i = 0; i <= MAX_EXPLODING_WALLS; i++)
        mine.blastable_wall({i, Mine::FRONT});
    enter(mine);
    exploding_walls_init();
    const auto bursting = [] {
        return std::ranges::count_if(Exploding_walls,
                                     [](const exploding_wall& e) { return e.segnum != -1; });
    };
    // Shot open, then forced open by a trigger from either side, and by a peer.
    wall_take_damage(0, Mine::FRONT, WALL_HPS);
    wall_force_open(0, Mine::FRONT);
    // The back of segment 1 is the same wall as the front of segment 0, so this must not start a
    // second explosion.
    wall_force_open(1, Mine::BACK);
    wall_destroy_blastable(0, Mine::FRONT);
    EXPECT_EQ(bursting(), 1);

    // Wall 0 already holds one place, so the last wall finds none. It must then open at once and
    // show its final picture, or it would stay shut for good.
    for (int i = 1; i <= MAX_EXPLODING_WALLS; i++)
        wall_force_open(i, Mine::FRONT);
    EXPECT_EQ(bursting(), MAX_EXPLODING_WALLS);
    EXPECT_TRUE(can_pass(MAX_EXPLODING_WALLS));
    EXPECT_EQ(frame_shown(MAX_EXPLODING_WALLS), sample::WALL_CLIP_FRAMES - 1);

    for (int frame = 0; frame <= FRAMES_A_SECOND; frame++) {
        exploding_walls_frame();
        test::step_world();
    }
    EXPECT_EQ(bursting(), 0);
    for (int i = 0; i <= MAX_EXPLODING_WALLS; i++)
        EXPECT_TRUE(can_pass(i)) << i;
    wall_force_open(0, Mine::FRONT);
    EXPECT_EQ(bursting(), 0);
}

// A level may give a blastable wall negative hit points: shots leave it alone, but whatever forces
// it open still bursts it.
TEST_F(WallTest, AWallWithNegativeHitPointsOpensByTriggerReactorAndPeer) {
    Mine mine = sample::corridor(6);
    // Walls 1, 2 and 3 are opened by trigger, reactor and peer in turn; wall 4 is only shot at.
    for (int segnum = 1; segnum <= 4; segnum++)
        mine.walls[mine.blastable_wall({segnum, Mine::FRONT})].hit_points = -5;
    mine.trigger({0, Mine::FRONT}, Mine::Action::open_door, {{1, Mine::FRONT}});
    mine.reactor_links = {{2, Mine::FRONT}};
    enter(mine);
    exploding_walls_init();
    ASSERT_EQ(wall_ahead(1).hps, -5.0_fix);

    wall_take_damage(4, Mine::FRONT, WALL_HPS);
    // The first game still subtracts the 100 points, giving -105, while the second leaves the wall
    // untouched.
    EXPECT_EQ(wall_ahead(4).hps, test::by_game(-105.0_fix, -5.0_fix));

    trigger_side_crossed(0, Mine::FRONT, object_number(*ConsoleObject));
    reactor_destroyed(nullptr);
    wall_destroy_blastable(3, Mine::FRONT);  // a peer's open-door message
    for (int frame = 0; frame <= FRAMES_A_SECOND; frame++) {
        exploding_walls_frame();
        test::step_world();
    }
    for (int segnum = 1; segnum <= 3; segnum++)
        EXPECT_TRUE(can_pass(segnum)) << segnum;
}

// A level may leave out the segment behind a blastable wall.
TEST_F(WallTest, ABlastableWallWithNothingBehindItBurstsOnceAndStaysBlasted) {
    Mine mine = sample::corridor(3);
    mine.blastable_wall({1, Mine::FRONT});
    enter(mine);
    exploding_walls_init();
    // Cut off after entering, when the wall already exists. With nowhere to pass to, the test
    // looks at the blasted flag and the picture instead of can_pass.
    Segments[1].children[Mine::FRONT] = CHILD_NONE;
    wall_force_open(1, Mine::FRONT);
    for (int frame = 0; frame <= FRAMES_A_SECOND; frame++) {
        exploding_walls_frame();
        test::step_world();
    }
    wall_force_open(1, Mine::FRONT);  // the trigger crossed again
    EXPECT_TRUE(std::ranges::none_of(Exploding_walls,
                                     [](const exploding_wall& e) { return e.segnum != -1; }));
    EXPECT_TRUE(wall_ahead(1).flags & WALL_BLASTED);
    EXPECT_EQ(frame_shown(1), sample::WALL_CLIP_FRAMES - 1);
}

TEST_F(WallTest, AFlareStaysInADoorUntilItOpens) {
    Mine mine = sample::corridor(3);
    mine.door({0, Mine::FRONT});  // the first game loses track of what sticks in wall 0
    mine.door({1, Mine::FRONT}, {.locked = true});
    enter(mine);
    // The door is 10 away, so at 40 a second the flare arrives after a quarter of a second, well
    // within the second allowed.
    object& flare = plain_shot(WEAPON_FLARE, segment_center(1), {0, 0, 40.0_fix});
    flare.mtype.phys_info.flags |= PF_STICK;
    test::step_world(FRAMES_A_SECOND);
    ASSERT_EQ(Num_stuck_objects, 1);
    EXPECT_EQ(flare.mtype.phys_info.velocity, vm_vector{});
    // The lock does not hold back a direct call.
    door_open(1, Mine::FRONT);
    test::step_world();
    // One frame has already been taken off the life that the opening door gave the flare, so it is
    // added back.
    EXPECT_EQ(flare.lifeleft + FrameTime, test::by_game(0.25_fix, 0.125_fix));
    EXPECT_EQ(Num_stuck_objects, 0);
}

TEST_F(WallTest, AFullTableRefusesADoor) {
    Mine mine = sample::corridor(MAX_DOORS + 2);
    for (int i = 0; i <= MAX_DOORS; i++)
        mine.door({i, Mine::FRONT});
    enter(mine);
    for (int i = 0; i <= MAX_DOORS; i++)
        door_open(i, Mine::FRONT);
    EXPECT_EQ(wall_ahead(MAX_DOORS - 1).state, WALL_DOOR_OPENING);
    // The door one past the limit stays closed and can be tried again, rather than being left half
    // started.
    EXPECT_EQ(wall_ahead(MAX_DOORS).state, WALL_DOOR_CLOSED);
}

TEST_F(WallTest, OnlyTheSecondGamesHardestLevelHasEndlessRobotMakers) {
    Mine mine = sample::corridor(2);
    mine.robot_maker(1, {sample::BOT_DRONE});
    enter(mine);
    Difficulty_level = 4;
    robot_maker_trigger(1);
    // The first game uses up one of three lives; the second, at this difficulty, uses none.
    EXPECT_EQ(Stations[0].lives, test::by_game(2, 3));
    EXPECT_EQ(Stations[0].disable_time, 22.0_fix);
}

TEST_F(WallTest, SavedRecordsKeepTheirLayoutAndMustFitTheLevel) {
    Mine mine = sample::corridor(5);
    mine.door({1, Mine::FRONT});
    mine.robot_maker(4, {sample::BOT_DRONE});
    mine.trigger({0, Mine::FRONT}, Mine::Action::open_door, {{1, Mine::FRONT}});
    mine.reactor_links = {{1, Mine::FRONT}};
    enter(mine);
    // Sets a door moving, so that Active_doors[0] holds a real entry to save.
    door_open(1, Mine::FRONT);
    test::step_world(3);
    test::check_saved(Walls[0], wall_write_saved, wall_read_saved, 24, {0, 4, 12, 16, 18, 19, 20});
    test::check_saved(Active_doors[0], active_door_write_saved, active_door_read_saved, 16,
                      {0, 4, 8});
    test::check_saved(Triggers[0], trigger_write_saved, trigger_read_saved, test::by_game(54, 52),
                      {test::by_game(12, 2), test::by_game(14, 12), test::by_game(34, 32)});
    test::check_saved(Reactor_triggers, reactor_triggers_write_saved, reactor_triggers_read_saved,
                      42, {0, 2, 22});
    test::check_saved(Stations[0], station_write_saved, station_read_saved, 40, {0, 1, 4});
    // The record is four bytes longer in the second game, and both places checked move by the same
    // four.
    test::check_saved(Robot_makers[0], robot_maker_write_saved, robot_maker_read_saved,
                      test::by_game(16, 20), {test::by_game(12, 16), test::by_game(14, 18)});
}

}  // namespace
