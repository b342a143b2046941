/*
 * Moves ships, robots, powerups and shots through small mines and checks where they end up and how
 * fast they leave a wall. The long runs drive everything with seeded random controls and then
 * compare the segment lists with the real positions; the short ones place a single object by hand
 * and work out its speed. Expectations that differ between the two games are chosen with
 * test::by_game.
 */
#include "world/physics.h"

#include "data/ids.h"
#include "game/allocations.h"
#include "game/world_test.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "weapons/drops.h"

namespace {

using PhysicsTest = WorldTest;

// Every object is in the list of its segment, and every moving one lies in that segment.
testing::AssertionResult objects_are_where_they_are_listed() {
    // Comparing this count with num_objects finds an object that no list holds, which walking the
    // lists alone would miss.
    int listed = 0;
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++) {
        for (int i = Segments[segnum].objects; i != -1; i = Objects[i].next, listed++) {
            const object& obj = Objects[i];
            // The radius is 0, so only the centre has to lie inside; an object may well overlap a
            // side of its segment.
            const bool outside = obj.movement_type == MT_PHYSICS &&
                                 get_seg_masks(obj.pos, segnum, 0).center_mask != 0;
            if (obj.segnum != segnum || outside)
                return testing::AssertionFailure() << "object " << i << " of type " << int{obj.type}
                                                   << " is not in segment " << segnum;
        }
    }
    return listed == num_objects ? testing::AssertionSuccess()
                                 : testing::AssertionFailure() << "an object is in no list";
}

using sample::Mine;

void wake_robots() {
    ai_init_level();
    Game_suspended = 0;
}

Mine warped_maze() {
    Mine mine = sample::room(3, 2, 3);
    // The room fills segments 0 to 17 and the tunnels add 3 + 2 + 2, making 25. The inner dig runs
    // first, and the number it returns is where the tunnel to the left begins. The door comes
    // after the digging because it sits on a side that the first tunnel opened.
    mine.dig({mine.dig({17, Mine::FRONT}, 3), Mine::LEFT}, 2);
    mine.dig({0, Mine::LEFT}, 2);
    mine.door({17, Mine::FRONT});
    mine.warp(3);
    mine.robot(sample::BOT_DRONE, 8);
    mine.robot(sample::BOT_CLAW, 13);
    mine.crate(4);
    return mine;
}

// Holds random controls for a few frames at a random frame rate, and fires a shot.
void thrash_about(RandomGenerator& dice) {
    // From 436 to 13107 inclusive, in 65536ths of a second: about 150 down to 5 frames a second.
    const fix frame_time = 436 + dice.next() % (13107 - 436 + 1);
    // Controls count held time, so a full deflection equals the frame time, and the result is
    // minus one, zero or one frame of it.
    const auto axis = [&] { return (dice.next() % 3 - 1) * frame_time; };
    for (fix* control :
         {&Controls.pitch, &Controls.heading, &Controls.bank, &Controls.vertical_slide,
          &Controls.sideways_slide, &Controls.forward_thrust})
        *control = axis();
    if (dice.next() % 8 == 0)
        vm_vec_scale_add_to(ConsoleObject->mtype.phys_info.velocity, ConsoleObject->orient.fvec,
                            400.0_fix);
    const int shot =
        Laser_create_new(ConsoleObject->orient.fvec, ConsoleObject->pos, ConsoleObject->segnum,
                         object_number(*ConsoleObject), WEAPON_LASER_1, false);
    // The dice are rolled before the shot is tested, so the random sequence does not depend on
    // whether the shot could be created.
    if (dice.next() % 2 && shot > 0)
        Objects[shot].mtype.phys_info.flags |= PF_BOUNCE;
    test::step_world(1 + dice.next() % 6, frame_time);
}

TEST_F(PhysicsTest, RandomThrustNeverLeavesAWarpedMine) {
    enter(warped_maze());
    wake_robots();
    // The ship has to outlast 6000 bursts among robots that are awake.
    local_player().flags |= PLAYER_FLAGS_INVULNERABLE;
    RandomGenerator dice(4);
    std::vector<bool> visited(Num_segments);
    for (int burst = 0; burst < 6000; burst++) {
        thrash_about(dice);
        // Stops at the first bad burst, before the ship's segment number is used as an index.
        ASSERT_TRUE(objects_are_where_they_are_listed()) << "in burst " << burst;
        visited[ConsoleObject->segnum] = true;
    }
    // Guards against an empty success: the ship must really have roamed, through at least 20 of
    // the 25 segments.
    EXPECT_GE(std::ranges::count(visited, true), 20);
}

TEST_F(PhysicsTest, MovingCastingAndCollidingStayOffTheHeap) {
    enter(warped_maze());
    wake_robots();
    // Ample shields instead of invulnerability, so that damage is really dealt; the last check
    // proves that it was.
    local_player().shields = 30000.0_fix;
    RandomGenerator dice(5);
    const auto thrash = [&] {
        for (int burst = 0; burst < 1000; burst++)
            thrash_about(dice);
    };
    thrash();  // the cache of unpacked textures is made at its first use
    EXPECT_EQ(test::allocations_during(thrash), 0);
    EXPECT_LT(local_player().shields, 30000.0_fix);
}

TEST_F(PhysicsTest, CruisingSpeedHardlyDependsOnTheFrameRate) {
    enter(sample::corridor(40));
    std::vector<fix> speeds;
    for (const fix frame_time : {436, 1024, 2184, 13107}) {
        test::place_ship(0);
        Controls.forward_thrust = frame_time;
        // Four seconds in each case, from 601 frames at the shortest frame time to 20 at the
        // longest.
        test::step_world(4 * F1_0 / frame_time, frame_time);
        speeds.push_back(ship_physics().velocity.z);
    }
    // The speed at which drag takes away as much as full thrust adds: thrust over mass, divided by
    // drag. Each frame rate may miss it by a twentieth.
    const fix balance =
        fix_div(fix_div(Player_ship.max_thrust, Player_ship.mass), Player_ship.drag);
    for (const fix speed : speeds)
        EXPECT_NEAR(speed, balance, balance / 20);
}

TEST_F(PhysicsTest, AnObjectInTheWrongPlaceIsPutRight) {
    enter(sample::corridor(3));
    FrameTime = test::STEP;
    drift_ship(segment_center(2), {0, 0, F1_0});
    physics_move_object(*ConsoleObject);
    EXPECT_EQ(ConsoleObject->segnum, 2);

    // Far outside the mine no segment contains the ship, so it must return to its last position,
    // exactly and without this frame's movement.
    drift_ship({0, 500.0_fix, 0}, {0, 0, F1_0});
    ConsoleObject->last_pos = segment_center(1);
    physics_move_object(*ConsoleObject);
    EXPECT_EQ(ConsoleObject->pos, segment_center(1));
    EXPECT_TRUE(objects_are_where_they_are_listed());
}

TEST_F(PhysicsTest, OnlyTheSecondGameHasForceFields) {
    enter(sample::corridor(1));
    Tmap_info[side_of(0, Mine::FRONT).tmap_num].flags |= TMI_FORCE_FIELD;
    // The ship's front is 0.1 short of the wall at 10, so it hits at once. An ordinary wall stops
    // it; the force field returns it at three times its speed, 20 becoming -60.
    drift_ship({0, 0, 9.9_fix - ConsoleObject->size}, {0, 0, 20.0_fix});
    test::step_world(2);
    EXPECT_NEAR(ship_physics().velocity.z, test::by_game(0.0_fix, -60.0_fix), 0.1_fix);
}

TEST_F(PhysicsTest, ABounceKeepsItsReflectedSpeed) {
    enter(sample::corridor(1));
    // Into the wall in the middle of the frame, and near its end.
    for (const fix start : {9.25_fix, 8.6_fix}) {
        object& shot = plain_shot(WEAPON_LASER_1, {0, 0, start}, {0, 0, 64.0_fix});
        shot.mtype.phys_info.flags |= PF_BOUNCE;
        physics_move_object(shot);
        EXPECT_LT(shot.pos.z, 9.5_fix);
        EXPECT_NEAR(shot.mtype.phys_info.velocity.z, -64.0_fix, 0.5_fix) << start;
        EXPECT_EQ(shot.orient.fvec.z < 0, test::by_game(false, true));
        const fix bounced_at = shot.pos.z;
        test::step_world(4);
        // At 64 a second and 64 frames a second the shot covers 1 a frame, so four frames carry it
        // back by 4.
        EXPECT_NEAR(shot.pos.z, bounced_at - 4.0_fix, 0.1_fix) << start;
        shot.flags |= OF_DEAD;
    }
}

// Robots and powerups bounce too, but only a shot keeps the rebound: the others leave with what
// the frame's move gives in the first game, so that a robot pushed into a wall by its mind slides.
TEST_F(PhysicsTest, OnlyAShotKeepsItsReboundInTheFirstGame) {
    Mine mine = sample::corridor(2);
    mine.robot(sample::BOT_DRONE, 0);
    enter(mine);
    ai_init_level();
    test::place_ship(1);
    object& robot = test::robot_in(0);
    object& powerup = Objects.at(powerup_create(POW_SHIELD, 0, {}, {}));
    object& shot = plain_shot(WEAPON_LASER_1, {});
    shot.mtype.phys_info.flags |= PF_BOUNCE;

    struct Case {
        object& obj;
        // Along x, where positive still points into the wall. The net move is 0.9 in and 0.35 out,
        // 0.55 in a 64th of a second, which gives 35.2 rather than -80.
        fix speed_off_the_wall;
    };
    // 0.9 from the wall at 80 a second: the wall is met 0.35 before the end of the frame.
    const fix net_move_speed = 80.0_fix - 2 * 0.35_fix * FRAMES_A_SECOND;
    for (const Case& c :
         {Case{robot, test::by_game(net_move_speed, -80.0_fix)},
          Case{powerup, test::by_game(net_move_speed, -80.0_fix)}, Case{shot, -80.0_fix}}) {
        object& obj = c.obj;
        ASSERT_TRUE(obj.mtype.phys_info.flags & PF_BOUNCE) << int{obj.type};
        obj.pos = {10.0_fix - obj.size - 0.9_fix, 0, -5.0_fix};
        // The position was written by hand, so the object must be listed under its new segment
        // before it moves.
        object_refresh_segment(obj);
        obj.mtype.phys_info.velocity = {80.0_fix, 0, 40.0_fix};
        obj.mtype.phys_info.drag = 0;
        physics_move_object(obj);
        EXPECT_NEAR(obj.mtype.phys_info.velocity.x, c.speed_off_the_wall, 0.5_fix) << int{obj.type};
        EXPECT_NEAR(obj.mtype.phys_info.velocity.z, 40.0_fix, 0.5_fix) << int{obj.type};
        // Clears the spot, since the next object starts from the same place.
        object_delete(object_number(obj));
    }
}

}  // namespace
