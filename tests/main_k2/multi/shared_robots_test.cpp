/*
 * Plays through the sharing of robots between machines, with this machine as one player and the
 * others present only as messages. Each test builds the same mine through the fixture, and its
 * script then takes turns between asking whether a robot may act here and feeding in what another
 * player would send. The outcome is read from the robot's owner, the slot table and the messages
 * that went out. Claims and timeouts are measured on Game_clock, so the scripts move it on by
 * hand.
 */
#include "data/tables.h"
#include "flow/clock.h"
#include "multi/multi_robots.h"
#include "multi/robot_slots.h"
#include "net/staged_game.h"
#include "robots/boss.h"

namespace {

using sample::Mine;

class SharedRobotTest : public StagedGame {
protected:
    // Objects 1 to 6 are drones; 7 is a boss. The game stands still while the script runs.
    static constexpr int BOSS = 7;

    // The order of the robot calls fixes the object numbers. Drone n stands in segment n + 5, and
    // the boss, added last, becomes object 7.
    void among_robots(const Script& script) {
        Mine mine = sample::corridor(14, 60);
        mine.door({4, Mine::FRONT}, {.locked = true});
        for (int i = 0; i < 6; i++)
            mine.robot(sample::BOT_DRONE, 6 + i, Mine::HOLD);
        mine.robot(sample::BOT_BOSS_WARDEN, 13, Mine::HOLD);
        stage(GM_MULTI_ROBOTS | GM_MULTI_COOP, mine, script);
    }

    static int owner(int objnum) { return robot_owner(Objects[objnum]); }
    static void claim(int sender, int objnum) {
        hear(sender, from(sender, MULTI_ROBOT_CLAIM).shared_object(objnum));
    }
};

// Robot 3 is claimed at 62 and the other four at 70, which makes it the one to give way. An equal
// 62 from robot 6 is not enough to displace it; 63 is.
TEST_F(SharedRobotTest, ASixthRobotTakesTheSlotOfACalmerOne) {
    among_robots([] {
        EXPECT_FALSE(multi_robot_may_act(1, 59));
        for (int objnum = 1; objnum <= 5; objnum++)
            EXPECT_TRUE(multi_robot_may_act(objnum, objnum == 3 ? 62 : 70));
        // Five claims make fifteen messages, so each claim goes out three times.
        EXPECT_EQ(sent_types(), std::vector(15, MULTI_ROBOT_CLAIM));

        EXPECT_FALSE(multi_robot_may_act(6, 90)) << "each keeps its slot for a second";
        Game_clock += 1.5_fix;
        EXPECT_FALSE(multi_robot_may_act(6, 62));
        EXPECT_TRUE(multi_robot_may_act(6, 63));
        EXPECT_EQ(owner(3), NO_OWNER);

        // This renews robot 2 at 1.5 seconds, the moment at which robot 6 was claimed. At 3
        // seconds both are 1.5 seconds old and stay, while robot 1, untouched since the start, is
        // let go.
        multi_robot_position_due(2, 0);
        Game_clock += 1.5_fix;
        multi_robot_check_timeouts();
        EXPECT_EQ((std::vector{owner(1), owner(2), owner(6)}), (std::vector{NO_OWNER, 0, 0}));
    });
}

TEST_F(SharedRobotTest, RivalClaimsAreSettledByTheRobotsNumber) {
    among_robots([] {
        // For robot 2 the players rank 2, 3, 0, 1.
        multi_robot_may_act(2, 70);
        claim(CAROL, 2);
        EXPECT_EQ(owner(2), 0);
        claim(BOB, 2);
        EXPECT_EQ(owner(2), BOB);
        // Losing the robot to a rival must also empty the slot, or it would stay taken by a robot
        // that acts elsewhere.
        EXPECT_EQ(Robot_slot_object[0], -1);
        // Even at 94 the robot only acts here for the moment: Bob is still its owner two checks
        // further on.
        EXPECT_FALSE(multi_robot_may_act(2, 93));
        EXPECT_TRUE(multi_robot_may_act(2, 94));

        // A release counts only when it comes from the owner.
        hear(CAROL, from(CAROL, MULTI_ROBOT_RELEASE).shared_object(2));
        EXPECT_EQ(owner(2), BOB);
        hear(BOB, from(BOB, MULTI_CLOAK));
        EXPECT_EQ(owner(2), NO_OWNER);

        // The owner is checked before each message, so four positions from a player without a
        // claim change nothing and the fifth makes him the owner.
        for (int i = 0; i < 5; i++) {
            EXPECT_EQ(owner(2), NO_OWNER);
            hear(BERT,
                 from(BERT, MULTI_ROBOT_POSITION).shared_object(2).position(ship(BERT), false));
        }
        EXPECT_EQ(owner(2), BERT) << "his claim was lost";
        EXPECT_EQ(Objects[2].segnum, BERT);
    });
}

TEST_F(SharedRobotTest, AHitRobotIsLeftToTheHitterForFiveTries) {
    among_robots([] {
        multi_robot_may_act(1, 60);
        multi_robot_offer_release(Objects[1], BOB);
        // The offer leaves the robot without a claim from here for five refusals; the sixth try
        // takes it back if the hitter has not.
        for (int i = 0; i < 5; i++)
            EXPECT_FALSE(multi_robot_may_act(1, 60));
        EXPECT_TRUE(multi_robot_may_act(1, 60));
    });
}

TEST_F(SharedRobotTest, AShotFollowsItsRobotsPosition) {
    among_robots([] {
        multi_robot_may_act(1, 60);
        // Empties the record of sent messages, so that the claim does not show up in the list
        // checked below.
        sent();
        multi_send_robot_fire(1, 0, {0, 0, F1_0});
        // Two shots before the next update end up as one fire message, sent after the position.
        multi_send_robot_fire(1, 0, {0, F1_0, 0});
        multi_robot_position_due(1, 0);
        EXPECT_FALSE(multi_robot_may_act(1, 60));
        EXPECT_EQ(multi_send_robot_updates(false), 1);
        EXPECT_EQ(sent_types(), (std::vector{MULTI_ROBOT_POSITION, MULTI_ROBOT_FIRE}));

        hear(BOB, from(BOB, MULTI_ROBOT_FIRE).shared_object(2).byte(-2).vector({0, 0, F1_0}));
        EXPECT_EQ(test::count_objects(OBJ_WEAPON, WEAPON_SMART_MINE), 1);
    });
}

TEST_F(SharedRobotTest, ADropOfMoreThanFourIsFourOnEveryMachine) {
    among_robots([] {
        Objects[1].contains_type = OBJ_POWERUP;
        Objects[1].contains_id = POW_SMART;
        Objects[1].contains_count = 6;
        hear(
            BOB,
            from(BOB, MULTI_ROBOT_DESTROYED).shared_object(local_player().objnum).shared_object(1));
        EXPECT_EQ(local_player().score, Robot_info[sample::BOT_DRONE].score_value);

        Bytes drops = sent().front();
        ASSERT_EQ(drops[0], MULTI_ROBOT_DROPS);
        // The message is played back as if Bob had sent it. His object numbers then map to new
        // local copies, which can be compared with the originals still in the mine.
        drops[1] = BOB;
        multi_split_messages(drops, BOB);
        for (int i = 0; i < 4; i++) {
            const int number = drops[19 + 2 * i];
            const object& copy = Objects.at(multi_local_objnum_of({number, BOB}));
            EXPECT_EQ(copy.mtype.phys_info.velocity, Objects[number].mtype.phys_info.velocity);
        }
        test::wait_game_frames(30);
        // Four powerups come from the drop made here and four from the replayed message, although
        // the robot was set to hold six.
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_SMART), 2 * 4);
    });
}

TEST_F(SharedRobotTest, ABossActsAsItsMachineSays) {
    among_robots([] {
        const auto boss_action = [](int action) {
            return from(BOB, MULTI_BOSS_ACTION).i16(BOSS).byte(action);
        };
        ASSERT_GT(Num_boss_teleport_segs, 1);
        multi_robot_may_act(BOSS, 60);
        // The extra byte is an index into Boss_teleport_segs, which is why at least two entries
        // are required above.
        hear(BOB, boss_action(BOSS_ACTION_TELEPORT).byte(1));
        EXPECT_EQ(Objects[BOSS].segnum, Boss_teleport_segs[1]);
        EXPECT_EQ(owner(BOSS), NO_OWNER);
        hear(BOB, boss_action(BOSS_ACTION_CLOAK));
        EXPECT_EQ(Boss_cloak_end_time, Game_clock + Boss_cloak_duration);

        hear(BOB, from(BOB, MULTI_ROBOT_DESTROYED).shared_object(-1).shared_object(BOSS));
        EXPECT_TRUE(Boss_dying);
        // 94 was enough to let a robot owned by another player act, but not a dying boss.
        EXPECT_FALSE(multi_robot_may_act(BOSS, 94));
    });
}

}  // namespace
