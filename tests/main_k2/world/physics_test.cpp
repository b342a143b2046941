#include "world/physics.h"

#include "data/ids.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/allocations.h"
#include "game/simulation.h"
#include "misc/rand.h"

namespace {

using sample::Mine;
using PhysicsTest = GameTest;

phys_info& ship_physics() {
    return ConsoleObject->mtype.phys_info;
}

void drift_ship(const vm_vector& from, const vm_vector& velocity) {
    test::place_ship(0);
    ConsoleObject->pos = from;
    ship_physics().velocity = velocity;
    ship_physics().drag = 0;
    ship_physics().flags &= ~PF_WOBBLE;
}

// Every object is in the list of its segment, and every moving one lies in that segment.
testing::AssertionResult objects_are_where_they_are_listed() {
    int listed = 0;
    for (int segnum = 0; segnum <= Highest_segment_index; segnum++) {
        for (int i = Segments[segnum].objects; i != -1; i = Objects[i].next, listed++) {
            const object& obj = Objects[i];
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

Mine warped_maze() {
    Mine mine = sample::room(3, 2, 3);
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
    const fix frame_time = 436 + dice.next() % (13107 - 436 + 1);
    const auto axis = [&] { return (dice.next() % 3 - 1) * frame_time; };
    for (fix* control :
         {&Controls.pitch, &Controls.heading, &Controls.bank, &Controls.vertical_slide,
          &Controls.sideways_slide, &Controls.forward_thrust})
        *control = axis();
    if (dice.next() % 8 == 0)
        vm_vec_scale_add_to(ship_physics().velocity, ConsoleObject->orient.fvec, 400.0_fix);
    const int weapon = dice.next() % 2 ? WEAPON_PHOENIX : WEAPON_LASER_1;
    Laser_create_new(ConsoleObject->orient.fvec, ConsoleObject->pos, ConsoleObject->segnum,
                     object_number(*ConsoleObject), weapon, false);
    test::step_world(1 + dice.next() % 6, frame_time);
}

TEST_F(PhysicsTest, RandomThrustNeverLeavesAWarpedMine) {
    play(warped_maze(), [] {
        local_player().flags |= PLAYER_FLAGS_INVULNERABLE;
        RandomGenerator dice(4);
        std::vector<bool> visited(Num_segments);
        for (int burst = 0; burst < 6000; burst++) {
            thrash_about(dice);
            ASSERT_TRUE(objects_are_where_they_are_listed()) << "in burst " << burst;
            visited[ConsoleObject->segnum] = true;
        }
        EXPECT_GE(std::ranges::count(visited, true), 20);
    });
}

TEST_F(PhysicsTest, MovingCastingAndCollidingStayOffTheHeap) {
    options = {"-nosound"};  // the test device keeps a list of what it plays
    play(warped_maze(), [] {
        local_player().shields = 30000.0_fix;
        RandomGenerator dice(5);
        EXPECT_EQ(test::allocations_during([&] {
                      for (int burst = 0; burst < 1000; burst++)
                          thrash_about(dice);
                  }),
                  0);
        EXPECT_LT(local_player().shields, 30000.0_fix);
    });
}

TEST_F(PhysicsTest, CruisingSpeedHardlyDependsOnTheFrameRate) {
    play(sample::corridor(40), [] {
        std::vector<fix> speeds;
        for (const fix frame_time : {436, 1024, 2184, 13107}) {
            test::place_ship(0);
            Controls.forward_thrust = frame_time;
            test::step_world(4 * F1_0 / frame_time, frame_time);
            speeds.push_back(ship_physics().velocity.z);
        }
        const fix balance =
            fix_div(fix_div(Player_ship.max_thrust, Player_ship.mass), Player_ship.drag);
        for (const fix speed : speeds)
            EXPECT_NEAR(speed, balance, balance / 20);
    });
}

TEST_F(PhysicsTest, WallsMakeAShipSlideAndForceFieldsThrowItBack) {
    Mine mine = sample::corridor(2);
    mine.force_field({0, Mine::FRONT});
    play(mine, [] {
        const fix limit = 10.0_fix - ConsoleObject->size;
        drift_ship({limit - 0.1_fix, 0, 0}, {20.0_fix, 0, 10.0_fix});
        test::step_world(4);
        EXPECT_NEAR(ConsoleObject->pos.x, limit, 0.01_fix);
        EXPECT_NEAR(ship_physics().velocity.z, 10.0_fix, 0.1_fix);
        EXPECT_EQ(local_player().shields, 100.0_fix);

        drift_ship({limit - 0.5_fix, 0, 0}, {64.0_fix, 0, 0});
        test::step_world();
        EXPECT_NEAR(local_player().shields, 99.5_fix, 0.01_fix);

        for (const auto& [speed, rebound] :
             {std::pair{20.0_fix, -60.0_fix}, {64.0_fix, -100.0_fix}}) {
            const fix shields = local_player().shields;
            drift_ship({0, 0, limit - 0.2_fix}, {0, 0, speed});
            test::step_world();
            EXPECT_NEAR(ship_physics().velocity.z, rebound, 0.1_fix);
            EXPECT_NEAR(shields - local_player().shields, speed / 128 * 9, 0.05_fix);
        }
    });
}

TEST_F(PhysicsTest, AShotThatBouncesTwiceEndsAtTheThirdWall) {
    play(sample::corridor(2), [] {
        object& shot = test::launch(WEAPON_LASER_1, segment_center(1), {F1_0, 0, 0});
        phys_info& phys = shot.mtype.phys_info;
        phys.flags |= PF_BOUNCE | PF_BOUNCES_TWICE;
        int bounces = 0;
        FrameTime = test::STEP;
        for (int frame = 0; frame < 500 && !(shot.flags & OF_DEAD); frame++) {
            const fix before = phys.velocity.x;
            physics_move_object(shot);
            if ((before ^ phys.velocity.x) < 0 && !(shot.flags & OF_DEAD)) {
                bounces++;
                EXPECT_GT(vm_vec_dot(shot.orient.fvec, phys.velocity), 0);
            }
        }
        EXPECT_EQ(bounces, 2);
        EXPECT_TRUE(shot.flags & OF_DEAD);
    });
}

TEST_F(PhysicsTest, AnObjectInTheWrongPlaceIsPutRight) {
    play(sample::corridor(3), [] {
        FrameTime = test::STEP;
        drift_ship(segment_center(2), {0, 0, F1_0});
        physics_move_object(*ConsoleObject);
        EXPECT_EQ(ConsoleObject->segnum, 2);

        drift_ship({0, 500.0_fix, 0}, {0, 0, F1_0});
        ConsoleObject->last_pos = segment_center(1);
        physics_move_object(*ConsoleObject);
        EXPECT_EQ(ConsoleObject->pos, segment_center(1));
        EXPECT_TRUE(objects_are_where_they_are_listed());
    });
}

TEST_F(PhysicsTest, TheAfterburnerDoublesThrustAndRechargesFromSpareEnergy) {
    play(sample::corridor(20), [] {
        local_player().flags |= PLAYER_FLAGS_AFTERBURNER;
        Afterburner_fuel = F1_0;
        Controls.afterburner_held = true;
        test::step_world(64);
        EXPECT_NEAR(ship_physics().thrust.z, 2 * Player_ship.max_thrust,
                    Player_ship.max_thrust / 50);
        EXPECT_NEAR(Afterburner_fuel, F1_0 * 2 / 3, 64);

        Controls.afterburner_held = false;
        Afterburner_fuel = 0;
        local_player().energy = 12.0_fix;
        test::step_world(256);
        EXPECT_NEAR(Afterburner_fuel, 0.2_fix, 4);
        EXPECT_NEAR(local_player().energy, 10.0_fix, 16);
    });
}

}  // namespace
