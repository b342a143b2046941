// The death of a shared robot and what it leaves behind, as every machine must see them.
#include "data/tables.h"
#include "flow/clock.h"
#include "multi/multi_robots.h"
#include "net/staged_game.h"
#include "robots/boss.h"

namespace {

using sample::Mine;

class RobotDeaths : public StagedGame {
protected:
    // In the second game the first rolls before it dies. The game stands still while the script
    // runs.
    static constexpr int ROLLER = 1, BOSS = 2;

    // ROLLER and BOSS are object numbers that depend on how this mine is built: the siege robot is
    // placed before the warden. A robot added ahead of them would shift both.
    void among_robots(const Script& script) {
        Mine mine = sample::corridor(14, 60);
        mine.door({4, Mine::FRONT}, {.locked = true});
        mine.robot(sample::BOT_SIEGE, 8, Mine::HOLD);
        mine.robot(sample::BOT_BOSS_WARDEN, 13, Mine::HOLD);
        stage(GM_MULTI_ROBOTS | GM_MULTI_COOP, mine, script);
    }

    // The message carries the killer before the robot, the reverse of the parameters here.
    static void hear_destroyed(int sender, int objnum, int killer_objnum) {
        hear(
            sender,
            from(sender, MULTI_ROBOT_DESTROYED).shared_object(killer_objnum).shared_object(objnum));
    }

    static void carry(object& robot, int powerup_id, int count) {
        robot.contains_type = OBJ_POWERUP;
        robot.contains_id = static_cast<int8_t>(powerup_id);
        robot.contains_count = static_cast<int8_t>(count);
    }
};

// Everybody who saw its shields fall sends word, and the words arrive while it is dying.
TEST_F(RobotDeaths, ARobotDropsItsKeyAndScoresOnlyOnceHoweverManyTellOfItsDeath) {
    among_robots([] {
        for (const int objnum : {ROLLER, BOSS}) {
            SCOPED_TRACE(objnum);
            carry(Objects[objnum], POW_KEY_BLUE, 1);
            // Counted anew for each robot, as the first one's key still lies in the mine when the
            // boss's turn comes.
            const int keys = test::count_objects(OBJ_POWERUP, POW_KEY_BLUE);
            const int score = local_player().score;
            hear_destroyed(BOB, objnum, local_player().objnum);
            EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_KEY_BLUE), keys + 1);
            EXPECT_TRUE(objnum != BOSS || Boss_dying);

            // The clock is moved by hand, so these words come 0.2 and 0.4 seconds after the first.
            // All three name this player as the killer, yet the score may rise by one robot's
            // value only.
            for (const int sender : {CAROL, BERT}) {
                Game_clock += 0.2_fix;
                hear_destroyed(sender, objnum, local_player().objnum);
            }
            EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_KEY_BLUE), keys + 1);
            EXPECT_EQ(local_player().score - score, Robot_info[Objects[objnum].id].score_value);
        }
    });
}

TEST_F(RobotDeaths, AMovingRobotsDropsLeaveAlikeOnEveryMachine) {
    among_robots([] {
        object& robot = Objects[ROLLER];
        carry(robot, POW_SHIELD, 3);
        robot.mtype.phys_info.velocity = {0, 0, 30.0_fix};
        ASSERT_TRUE(multi_robot_may_act(ROLLER, 70));
        // Discards what was sent so far, so that the first message read below is the one about the
        // drops.
        sent();

        hear_destroyed(BOB, ROLLER, -1);
        Bytes drops = sent().front();
        ASSERT_EQ(drops[0], MULTI_ROBOT_DROPS);
        // Signed as Bob's and heard again, the message makes this machine build copies beside its
        // own drops, and the two sets can be compared in one game.
        drops[1] = BOB;
        multi_split_messages(drops, BOB);
        for (int i = 0; i < drops[2]; i++) {
            // Byte 2 holds the count, and the object numbers start at byte 19, two bytes apart:
            // 19, 21 and 23 for three drops. The number is the original's here, and Bob's number
            // for the copy.
            const int number = drops[19 + 2 * i];
            const object& copy = Objects.at(multi_local_objnum_of({number, BOB}));
            EXPECT_EQ(copy.mtype.phys_info.velocity, Objects[number].mtype.phys_info.velocity);
            EXPECT_EQ(copy.pos, Objects[number].pos);
        }
    });
}

}  // namespace
