/*
 * Steps ships and shots through short corridors and checks speed, position, shields and fuel
 * against worked values. Ship tests set the ship's place and speed or the controls and then let
 * test::step_world run the world; the shot is moved by physics_move_object alone, so that test
 * sets FrameTime itself. Tolerances absorb fixed-point rounding.
 */
#include "world/physics.h"

#include "data/ids.h"
#include "game/world_test.h"

namespace {

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, WallsMakeAShipSlideAndForceFieldsThrowItBack) {
    Mine mine = sample::corridor(2);
    mine.force_field({0, Mine::FRONT});
    enter(mine);
    // A cube's wall is 10 units from its centre, so this is how far the ship's centre can go
    // before its hull touches.
    const fix limit = 10.0_fix - ConsoleObject->size;
    drift_ship({limit - 0.1_fix, 0, 0}, {20.0_fix, 0, 10.0_fix});
    test::step_world(4);
    EXPECT_NEAR(ConsoleObject->pos.x, limit, 0.01_fix);
    EXPECT_NEAR(ship_physics().velocity.z, 10.0_fix, 0.1_fix);
    EXPECT_EQ(local_player().shields, 100.0_fix);

    // A slow touch is free, but a hit at 64 costs 64 / 128 = 0.5 shields.
    drift_ship({limit - 0.5_fix, 0, 0}, {64.0_fix, 0, 0});
    test::step_world();
    EXPECT_NEAR(local_player().shields, 99.5_fix, 0.01_fix);

    // The field throws the ship back at three times its speed, up to 100: 20 becomes 60, while 64
    // would give 192. It costs nine times a wall hit, 4.5 shields at 64.
    for (const auto& [speed, rebound] : {std::pair{20.0_fix, -60.0_fix}, {64.0_fix, -100.0_fix}}) {
        const fix shields = local_player().shields;
        drift_ship({0, 0, limit - 0.2_fix}, {0, 0, speed});
        test::step_world();
        EXPECT_NEAR(ship_physics().velocity.z, rebound, 0.1_fix);
        EXPECT_NEAR(shields - local_player().shields, speed / 128 * 9, 0.05_fix);
    }
}

TEST_F(PhysicsTest, AShotThatBouncesTwiceEndsAtTheThirdWall) {
    enter(sample::corridor(2));
    object& shot = test::launch(WEAPON_LASER_1, segment_center(1), {F1_0, 0, 0});
    phys_info& phys = shot.mtype.phys_info;
    phys.flags |= PF_BOUNCE | PF_BOUNCES_TWICE;
    int bounces = 0;
    FrameTime = test::STEP;
    for (int frame = 0; frame < 500 && !(shot.flags & OF_DEAD); frame++) {
        const fix before = phys.velocity.x;
        physics_move_object(shot);
        // The exclusive or is negative only when the two speeds differ in sign, which marks a
        // bounce.
        if ((before ^ phys.velocity.x) < 0 && !(shot.flags & OF_DEAD)) {
            bounces++;
            // The shot has to turn its nose along the new course.
            EXPECT_GT(vm_vec_dot(shot.orient.fvec, phys.velocity), 0);
        }
    }
    EXPECT_EQ(bounces, 2);
    EXPECT_TRUE(shot.flags & OF_DEAD);
}

TEST_F(PhysicsTest, TheAfterburnerDoublesThrustAndRechargesFromSpareEnergy) {
    enter(sample::corridor(20));
    local_player().flags |= PLAYER_FLAGS_AFTERBURNER;
    Afterburner_fuel = F1_0;
    Controls.afterburner_held = true;
    test::step_world(64);
    EXPECT_NEAR(ship_physics().thrust.z, 2 * Player_ship.max_thrust, Player_ship.max_thrust / 50);
    EXPECT_NEAR(Afterburner_fuel, F1_0 * 2 / 3, 64);

    Controls.afterburner_held = false;
    Afterburner_fuel = 0;
    // Only energy above 10 is spare: the 2 units here become 0.2 of fuel, and recharging then
    // stops.
    local_player().energy = 12.0_fix;
    test::step_world(256);
    EXPECT_NEAR(Afterburner_fuel, 0.2_fix, 4);
    EXPECT_NEAR(local_player().energy, 10.0_fix, 16);
}

}  // namespace
