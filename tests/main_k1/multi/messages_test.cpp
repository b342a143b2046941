// Where the first game's messages and shared robots differ from the second's.
#include <filesystem>

#include "data/game_text.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "multi/multi_robots.h"
#include "multi/robot_slots.h"
#include "multi/senders.h"
#include "net/furnished_mine.h"
#include "net/staged_game.h"
#include "robots/boss.h"
#include "weapons/selection.h"

namespace {

using sample::Mine;

class Messages : public StagedGame {
protected:
    // Objects 1 to 4 are drones. The game stands still while the script runs.
    void among_robots(const Script& script) {
        Mine mine = sample::corridor(12, 60);
        mine.door({4, Mine::FRONT}, {.locked = true});
        for (int i = 0; i < 4; i++)
            mine.robot(sample::BOT_DRONE, 6 + i, Mine::HOLD);
        stage(GM_MULTI_ROBOTS | GM_MULTI_COOP, mine, script);
    }
};

TEST_F(Messages, AFourthRobotDisplacesOnlyACalmOneThatHasHadItsTurn) {
    among_robots([] {
        // Three claims fill the places there are, each sending one message.
        for (int objnum = 1; objnum <= 3; objnum++)
            EXPECT_TRUE(multi_robot_may_act(objnum, 68));
        EXPECT_EQ(sent_types(), std::vector(3, MULTI_ROBOT_CLAIM));
        // Enough time for the three holders to have had their turn. Robot 4 is still refused at
        // 90, because what counts is how agitated the holders are: at 68 none is calm enough.
        Game_clock += 2.5_fix;
        EXPECT_FALSE(multi_robot_may_act(4, 90));
        // The call also records the new value for a robot already held. At 67 robot 2 has become
        // calm, so robot 4 gets its place with a mere 68.
        multi_robot_may_act(2, 67);
        EXPECT_TRUE(multi_robot_may_act(4, 68));
        EXPECT_EQ(robot_owner(Objects[2]), NO_OWNER);
    });
}

TEST_F(Messages, ALaterShotReplacesAWaitingOneAndARemoteDeathScores) {
    among_robots([] {
        multi_robot_may_act(1, 60);
        // Empties the list of sent messages, so the claim just made is not counted among the
        // shots.
        sent();
        multi_send_robot_fire(1, 0, {1, 0, 0});
        multi_send_robot_fire(1, 0, {2, 0, 0});
        multi_send_robot_updates(false);
        const std::vector<Bytes> shots = sent();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0][6], 2);

        // The report arrives twice, but the robot is gone after the first, so the score is added
        // once. The killer named is the local player, although Bob sends it.
        for (int i = 0; i < 2; i++)
            hear(BOB, from(BOB, MULTI_ROBOT_DESTROYED)
                          .shared_object(local_player().objnum)
                          .shared_object(2));
        EXPECT_EQ(local_player().score, Robot_info[sample::BOT_DRONE].score_value);
    });
}

TEST_F(Messages, CargoTravelsAndAnUnknownWeaponOrTypeDoesNothing) {
    stage(0, [] {
        local_player().secondary_ammo = {0, 1, 0, 2, 0};
        multi_send_player_explode(MULTI_PLAYER_DROP);
        Bytes drop = sent().front();
        ASSERT_EQ(drop.size(), 57u);
        // The first kind of ammunition is left out: the bytes start with index 1, so {0, 1, 0, 2,
        // 0} travels as 1, 0, 2, 0, followed by another zero.
        EXPECT_EQ(Bytes(drop.begin() + 5, drop.begin() + 10), (Bytes{1, 0, 2, 0, 0}));
        EXPECT_EQ(drop[56], 0xFF);

        Primary_weapon = VULCAN_INDEX;
        // Weapon 5 makes no shot and weapon 6 makes one, from otherwise equal messages. Bob's shot
        // must not touch the local player's own choice of weapon either.
        hear(BOB, from(BOB, MULTI_PLAYER_FIRE).byte(5).byte(0).byte(0).byte(1).i16(-1));
        EXPECT_EQ(Primary_weapon, VULCAN_INDEX);
        EXPECT_EQ(test::count_objects(OBJ_WEAPON), 0);
        hear(BOB, from(BOB, MULTI_PLAYER_FIRE).byte(6).byte(0).byte(0).byte(1).i16(-1));
        EXPECT_EQ(test::count_objects(OBJ_WEAPON), 1);

        // The length of an unknown type cannot be told, so what follows it in the packet is
        // dropped too, here a valid cloak.
        multi_split_messages(Bytes{37, MULTI_CLOAK, BOB}, BOB);
        EXPECT_FALSE(Players[BOB].has(PLAYER_FLAGS_CLOAKED));
    });
}

TEST_F(Messages, ABossIsLeftAloneAfterItsTeleportAndGatesRobotsInEverywhere) {
    stage(GM_MULTI_ROBOTS | GM_MULTI_COOP, furnished_mine(true), [] {
        const int boss = object_number(*std::ranges::find_if(object_slots(), [](const object& obj) {
            return obj.type == OBJ_ROBOT && obj.id == sample::BOT_BOSS_WARDEN;
        }));
        ASSERT_TRUE(multi_robot_may_act(boss, 99));
        multi_send_boss_action(boss, BOSS_ACTION_TELEPORT, 0, 0);
        // Teleporting gives up the claim on the boss. The next five requests are refused and the
        // sixth is granted.
        for (int claim = 0; claim < 6; claim++)
            EXPECT_EQ(multi_robot_may_act(boss, 99), claim == 5);

        const auto action = [=](boss_action kind) {
            return from(BOB, MULTI_BOSS_ACTION).i16(boss).byte(kind);
        };
        Boss_hit_this_frame = true;
        hear(BOB, action(BOSS_ACTION_CLOAK));
        EXPECT_TRUE(Objects[boss].ctype.ai_info.IS_CLOAKED && !Boss_hit_this_frame);
        // A full gate interval has to pass before the boss may call a robot in.
        Game_clock += Boss_gate_interval;
        hear(BOB, action(BOSS_ACTION_GATE_IN).byte(sample::BOT_BRUTE).i16(200).i16(12));
        // 200 is the robot's number on Bob's machine, so it has to be translated before the object
        // can be looked up here.
        const object& called = Objects.at(multi_local_objnum_of({200, BOB}));
        EXPECT_EQ(std::tuple(called.type, called.id, called.segnum),
                  std::tuple(OBJ_ROBOT, sample::BOT_BRUTE, 12));
    });
}

TEST_F(Messages, NoGameIsSavedAndNoneCanBeRestored) {
    stage(0, [] {
        hear(BOB, Message(MULTI_SAVE_GAME).byte(2).i32(7).text("here", 20));
        EXPECT_EQ(last_line(), "Saving game #2, 'here'");
        EXPECT_FALSE(std::filesystem::exists("test.mg2"));
        // A restore with the id 0 is ignored and play goes on. The one with 7 below ends the game.
        hear(BOB, Message(MULTI_RESTORE_GAME).byte(2).i32(0));
        EXPECT_EQ(local_player().connect_state, CONNECT_PLAYING);

        // The box holds up the program until it is answered, so the message is handled there while
        // the script goes on to dismiss it.
        test::start_in_program([] { hear(BOB, Message(MULTI_RESTORE_GAME).byte(2).i32(7)); });
        test::dismiss_box("Cannot restore saved game");
        test::wait_for_menu(game_text(TXT_NEW_GAME));
        EXPECT_EQ(Network_status, NETSTAT_IDLE);
    });
}

}  // namespace
