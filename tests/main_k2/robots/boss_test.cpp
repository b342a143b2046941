/*
 * Checks how a boss cloaks, teleports, brings in other robots and starts the reactor countdown
 * when it dies. The first test lets the game run and waits for each stage in turn, so its steps
 * depend on their order. The next two call the boss functions directly and set the shared clock
 * variables back by hand instead of waiting for them. The last one reads the segment lists that
 * are ready when the mine starts.
 */
#include "robots/boss.h"

#include "arena.h"
#include "weapons/laser.h"
#include "world/damage.h"
#include "world/reactor.h"

namespace {

using namespace sample;
using test::simulate;
using test::simulate_until;

Mine boss_hall() {
    Mine mine = room(3, 3, 4, 40);
    mine.robot(BOT_BOSS_WARDEN, 31).face(TOWARD_SHIP);
    return mine;
}

TEST_F(RobotTest, ABossCloaksTeleportsSpewsAndEndsTheLevelOnce) {
    in_mine(boss_hall(), [] {
        object& boss = robot_of_type(BOT_BOSS_WARDEN);
        const ai_info& ai = boss.ctype.ai_info;
        EXPECT_TRUE(simulate_until(shot_flies, 10));
        ASSERT_TRUE(simulate_until([&] { return ai.IS_CLOAKED; }, 15));
        // The time is zero until the first teleport, so any other value means that one has
        // happened.
        ASSERT_TRUE(simulate_until([] { return Boss_last_teleport_time != 0; }, 5));
        EXPECT_GT(Boss_last_teleport_time - Boss_cloak_start_time, 2.33_fix);
        // The boss must arrive at the middle of its new segment, not at the offset it had in the
        // old one.
        EXPECT_LT(vm_vec_dist(boss.pos, segment_center(boss.segnum)), 3.0_fix);
        EXPECT_TRUE(simulate_until([&] { return !ai.IS_CLOAKED; }, 5));

        // The condition also does the shooting: every tenth frame it fires at the boss again,
        // until a second robot exists beside it.
        const auto shoot_until_it_spews = [&] {
            const vm_vector aim = vm_vec_direction(boss.pos, ConsoleObject->pos).unit;
            if (Frame_counter % 10 == 0)
                Laser_create_from_object(aim, ConsoleObject->pos, object_number(*ConsoleObject),
                                         WEAPON_LASER_1, false);
            return test::count_objects(OBJ_ROBOT) > 1;
        };
        EXPECT_TRUE(simulate_until(shoot_until_it_spews, 30));

        robot_take_damage(boss, 20000.0_fix, object_number(*ConsoleObject));
        // The death takes between 5.9 and 6.2 seconds: nothing is destroyed at the first mark, and
        // the wait below allows 0.3 more.
        simulate(5.9);
        EXPECT_FALSE(Control_center_destroyed);
        ASSERT_TRUE(simulate_until([] { return Control_center_destroyed; }, 0.3));
        const fix countdown = Reactor_countdown_time;
        simulate(3);
        // Three seconds of play take three seconds off the countdown. If the dying boss started it
        // again, the time would jump back up.
        EXPECT_NEAR(countdown - Reactor_countdown_time, 3.0_fix, 0.1_fix);
        EXPECT_EQ(test::count_objects(OBJ_ROBOT, BOT_BOSS_WARDEN), 0);
    });
}

TEST_F(RobotTest, GatedRobotsAreRationedAndChecked) {
    in_mine(boss_hall(), [] {
        // Moves the last gating one whole interval into the past, so that a refusal below has some
        // other cause than the time.
        const auto gate = [](int type, int segnum) {
            Boss_last_gate_time = Game_clock - Boss_gate_interval;
            return boss_gate_in_robot(type, segnum);
        };
        EXPECT_EQ(gate(-1, 5), -1);
        EXPECT_EQ(gate(N_robot_types, 5), -1);
        EXPECT_EQ(gate(BOT_WASP, Num_segments), -1);

        const int first = gate(BOT_WASP, 5);
        ASSERT_NE(first, -1);
        EXPECT_EQ(Objects[first].lifeleft, 30.0_fix);
        EXPECT_EQ(boss_gate_in_robot(BOT_WASP, 6), -1);  // too soon
        // With the first robot this makes 20 attempts, but on difficulty 2 the ration is 7 + 2 * 2
        // = 11.
        for (int segnum = 6; segnum < 25; segnum++)
            gate(BOT_WASP, segnum);
        EXPECT_EQ(test::count_objects(OBJ_ROBOT, BOT_WASP), 7 + 2 * Difficulty_level);
        // A refused attempt doesn't cost a whole interval: three quarters count as already past,
        // so the boss may try again after the last quarter.
        EXPECT_EQ(Game_clock - Boss_last_gate_time, 3 * Boss_gate_interval / 4);

        object& boss = robot_of_type(BOT_BOSS_WARDEN);
        const vm_vector place = boss.pos;
        // With both lists empty there is no segment to choose. Gating must then report failure,
        // and a teleport must leave the boss where it is.
        Num_boss_gate_segs = Num_boss_teleport_segs = 0;
        EXPECT_EQ(gate(BOT_WASP, -1), -1);
        boss_teleport(boss);
        EXPECT_EQ(boss.pos, place);

        Robot_info[BOT_BOSS_WARDEN].boss_flag = 200;
        EXPECT_EQ(boss_spew_robot(boss, boss.pos), -1);
        Boss_cloak_end_time = Game_clock - 100.0_fix;
        boss_frame(boss, VIS_IN_VIEW);
        EXPECT_FALSE(boss.ctype.ai_info.IS_CLOAKED);
    });
}

TEST_F(RobotTest, ASpewedRobotFliesOutAtOneSpeedInEveryDirection) {
    in_mine(boss_hall(), [] {
        object& boss = robot_of_type(BOT_BOSS_WARDEN);
        const vm_vector place = boss.pos;
        // All four offsets are about 30 units long, for example 21 * sqrt(2) = 29.7 and 17 *
        // sqrt(3) = 29.4. Just the direction differs, and the speed must not depend on it.
        const vm_vector offsets[] = {{0, 0, -30 * F1_0},
                                     {-21 * F1_0, 0, -21 * F1_0},
                                     {-17 * F1_0, -17 * F1_0, -17 * F1_0},
                                     {24 * F1_0, -12 * F1_0, -14 * F1_0}};
        for (const vm_vector& offset : offsets) {
            Boss_last_gate_time = Game_clock - Boss_gate_interval;
            const int spewed = boss_spew_robot(boss, place + offset);
            ASSERT_NE(spewed, -1);
            EXPECT_NEAR(vm_vec_mag(Objects[spewed].mtype.phys_info.velocity), 128.0_fix, 0.5_fix);
            object_delete(spewed);
        }
    });
}

TEST_F(RobotTest, ABossInACellTeleportsThroughItsWall) {
    Mine mine = corridor(4, 40);
    mine.wall({2, Mine::FRONT}, Mine::WallKind::closed);
    mine.robot(BOT_BOSS_WARDEN, 3);
    in_mine(mine, [] {
        // The wall leaves the boss alone in segment 3. It can bring robots into that one segment,
        // but can teleport to any of the four.
        EXPECT_EQ(Num_boss_gate_segs, 1);
        EXPECT_EQ(Num_boss_teleport_segs, 4);
    });
}

}  // namespace
