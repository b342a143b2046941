/*
 * Runs robots in small corridors and checks their behaviour over seconds of simulated time. Most
 * tests call meet() to build a mine with one robot, then run_for() to step the world, and judge by
 * the ship's shields, the segments visited or the robot's ai_info. The AI also keeps state outside
 * the object, such as Ai_agitation, the boss variables and Path_point_pool, and the last tests but
 * one save that state, spoil it and restore it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "flow/cheats.h"
#include "game/world_test.h"
#include "robots/ai.h"
#include "robots/ai_path.h"
#include "robots/awareness.h"
#include "robots/boss.h"

namespace {

class Robots : public WorldTest {
protected:
    // The ship cannot be hurt for good, and is looked at by the robot in that segment.
    static object& meet(int type, Mine::Behaviour behaviour, int segnum = 3,
                        Mine mine = sample::corridor(12)) {
        // The mine is taken by value, so the robot is added to a copy and a caller's mine stays as
        // it was. ai_init_level() comes after enter(), because it needs the objects of the level
        // in place.
        mine.robot(type, segnum, behaviour).face({0, 0, -1}).home_segment = segnum;
        enter(mine);
        ai_init_level();
        Game_suspended = 0;
        local_player().shields = STURDY;
        return test::first_object(OBJ_ROBOT);
    }

    // Each turn moves the world, then handles the noises made in it, then calls each_frame, which
    // therefore sees the finished frame. A part of a frame counts as a whole one, so even a very
    // short time runs once.
    static void run_for(double seconds, auto&& each_frame) {
        for (int frame = 0; frame < seconds * FRAMES_A_SECOND; ++frame) {
            test::step_world();
            ai_process_awareness_events();
            each_frame();
        }
    }

    static void run_for(double seconds) {
        run_for(seconds, [] {});
    }

    static constexpr fix STURDY = 20000.0_fix;
};

TEST_F(Robots, RangedAndMeleeRobotsAttack) {
    for (const int type : {sample::BOT_DRONE, sample::BOT_CLAW, sample::BOT_SIEGE}) {
        meet(type, Mine::NORMAL);
        run_for(15);
        EXPECT_LT(local_player().shields, STURDY) << "robot type " << type;
    }
}

TEST_F(Robots, OneThatHoldsItsPlaceFiresFromThere) {
    const object& robot = meet(sample::BOT_DRONE, Mine::HOLD);
    run_for(15);
    EXPECT_LT(local_player().shields, STURDY);
    EXPECT_EQ(robot.segnum, 3);
}

TEST_F(Robots, OneThatFleesLaysBombs) {
    const object& robot = meet(sample::BOT_SAPPER, Mine::FLEE, 2);
    int bombs = 0;
    // Keeps the highest count, since a bomb may be gone again before the six seconds end.
    run_for(6, [&] { bombs = std::max(bombs, test::count_objects(OBJ_WEAPON, WEAPON_PROXIMITY)); });
    EXPECT_GT(bombs, 0);
    EXPECT_GT(robot.segnum, 2);
}

TEST_F(Robots, OneThatWalksAPathPatrolsItAndOneThatSeeksCoverStays) {
    for (const Mine::Behaviour behaviour : {Mine::SNIPE, Mine::FLANK}) {
        object& robot = meet(sample::BOT_SAPPER, behaviour, 2);
        robot.pos.x += 3.0_fix;  // on the very axis it could never swing round
        ai_local(robot).goal_seg = 4;
        local_player().flags |= PLAYER_FLAGS_CLOAKED;
        std::set<int> visited;
        // The sniper gets 15 seconds, and the exact set shows that it turns round at segments 2
        // and 4. The other is watched for 0.1 seconds, just to see that it has its path and is
        // still in segment 2.
        run_for(behaviour == Mine::SNIPE ? 15 : 0.1, [&] { visited.insert(robot.segnum); });
        EXPECT_EQ(robot.ctype.ai_info.PATH_KIND, PATH_TO_GOAL);
        EXPECT_EQ(visited, (behaviour == Mine::SNIPE ? std::set{2, 3, 4} : std::set{2}));
    }
}

TEST_F(Robots, AGuardThatIsLeftAloneGoesHome) {
    Mine mine = sample::corridor(12);
    // The closed wall lies between the ship and the guard, which is thus left undisturbed.
    mine.wall({1, Mine::FRONT}, Mine::WallKind::closed);
    object& guard = meet(sample::BOT_DRONE, Mine::GUARD, 5, mine);
    guard.ctype.ai_info.hide_segment = 7;
    int farthest = 0;
    run_for(15, [&] { farthest = std::max<int>(farthest, guard.segnum); });
    // Equality checks two things: the guard reaches its hide_segment 7 from segment 5, and it
    // never goes past it.
    EXPECT_EQ(farthest, 7);
}

TEST_F(Robots, ANoiseCarriesFourSides) {
    for (const int segnum : {4, 5}) {
        const object& robot = meet(sample::BOT_DRONE, Mine::HOLD, segnum);
        ai_add_awareness_event(*ConsoleObject, AIE_PLAYER_HIT);
        ai_process_awareness_events();
        // Four sides away the event arrives weakened, from AIE_PLAYER_HIT to AIE_PLAYER_BUMP; at
        // five nothing arrives. No world step runs here, so the robot's own senses play no part.
        EXPECT_EQ(ai_local(robot).player_awareness_type, segnum == 4 ? AIE_PLAYER_BUMP : AIE_NONE);
    }
}

TEST_F(Robots, ABossCloaksWhenHitTeleportsAndTakesTheMineWithIt) {
    object& boss = meet(sample::BOT_BOSS_WARDEN, Mine::HOLD, 2, sample::corridor(8, 50));
    // Ends any cloak now, so that the boss is visible before the hit and the later cloak can be
    // put down to it.
    Boss_cloak_end_time = Game_clock;
    run_for(1);
    EXPECT_FALSE(boss.ctype.ai_info.IS_CLOAKED);
    Boss_hit_this_frame = true;
    run_for(0.1);
    EXPECT_TRUE(boss.ctype.ai_info.IS_CLOAKED);

    std::set<int> visited;
    run_for(40, [&] { visited.insert(boss.segnum); });
    EXPECT_GT(visited.size(), 1U);

    boss_start_dying(boss);
    // 5.9 and 0.2 seconds bracket the end of the death throes: the mine's destruction begins
    // between 5.9 and 6.1 seconds.
    run_for(5.9);
    EXPECT_FALSE(Control_center_destroyed);
    run_for(0.2);
    EXPECT_TRUE(Control_center_destroyed);
}

TEST_F(Robots, TheLastBossGatesInAsManyAsTheDifficultyAllows) {
    meet(sample::BOT_BOSS_HIVE, Mine::HOLD, 2, sample::corridor(8, 50));
    Robot_firing_enabled = false;
    Difficulty_level = 0;
    run_for(60);
    // The boss itself plus the four robots it may have at difficulty 0. A minute gives it time to
    // try for more.
    EXPECT_EQ(test::count_objects(OBJ_ROBOT), 1 + 4);
}

TEST_F(Robots, ARestoredStateIsTheSavedOneAndAPathBeyondThePoolIsRebuilt) {
    const auto saved_state = [] {
        ByteWriter out;
        ai_save_state(out);
        return std::vector<uint8_t>(out.written().begin(), out.written().end());
    };
    const object& robot = meet(sample::BOT_SAPPER, Mine::FLEE);
    run_for(1);
    Ai_agitation = 40;
    Boss_been_hit = true;
    ASSERT_FALSE(aipath_points(robot).empty());
    const std::vector<uint8_t> saved = saved_state();
    // The ai_info is part of the object and not of the saved AI state, so the test keeps its own
    // copy.
    const ai_info mind = robot.ctype.ai_info;

    ai_clear_agitation();
    ai_init_level();
    Path_point_pool.fill({});
    ByteReader in(saved);
    ASSERT_TRUE(ai_restore_state(in, 0));
    EXPECT_EQ(saved_state(), saved);

    EXPECT_EQ(Path_pool_next, 0);  // it is not saved
    // Puts back a mind whose path points into the old pool, while Path_pool_next is 0 again. Its
    // path thus lies beyond the used part and has to be built anew; the last check wants its end
    // within the used part.
    test::first_object(OBJ_ROBOT).ctype.ai_info = mind;
    run_for(0.5);
    EXPECT_FALSE(aipath_points(robot).empty());
    EXPECT_LE(robot.ctype.ai_info.path_start + robot.ctype.ai_info.path_length, Path_pool_next);
}

TEST_F(Robots, TheSavedStateHasItsFixedSizeAndABadOneChangesNothing) {
    ai_local(meet(sample::BOT_DRONE, Mine::NORMAL)).fire_timer = 0x12345;
    ByteWriter out;
    ai_save_state(out);
    std::vector<uint8_t> saved(out.written().begin(), out.written().end());
    EXPECT_EQ(saved.size(), 8U + 350 * 184 + 2500 * 16 + 8 * 16 + 13 * 4);
    // Records of 184 bytes follow an 8-byte head, indexed by object number, with fire_timer 20
    // bytes into each. Object 1 would have its timer at 8 + 184 + 20 = 212.
    EXPECT_EQ(test::peek(saved, 8 + 184 * object_number(test::first_object(OBJ_ROBOT)) + 20),
              0x12345);

    test::poke(saved, 4, 50);                 // the agitation
    test::poke(saved, 8 + 350 * 184, 30000);  // the first path point's segment
    ByteReader in(saved);
    EXPECT_FALSE(ai_restore_state(in, 0));
    // The agitation of 50 stands in the data before the bad segment. That it was not taken over
    // shows that nothing is stored until the whole input has been checked.
    EXPECT_EQ(Ai_agitation, 0);
}

// Its mind drives it into the walls of a narrow corridor again and again: it slides along them
// rather than springing off.
TEST_F(Robots, AHunterKeepsToTheWallItMeets) {
    constexpr fix HALF_WIDTH = static_cast<fix>(sample::CUBE_SIZE / 2 * F1_0);
    const object& robot = meet(sample::BOT_DRONE, Mine::NORMAL);
    int frames_at_a_side = 0;
    run_for(8, [&] {
        const fix at_the_wall = HALF_WIDTH - robot.size - 0.05_fix;
        // Adds one for a frame in which the robot's hull is within 0.05 units of a side wall. A
        // robot that sprang off would be there for a few frames at a time and miss the 30.
        frames_at_a_side +=
            std::abs(robot.pos.x) >= at_the_wall || std::abs(robot.pos.y) >= at_the_wall;
    });
    EXPECT_GT(frames_at_a_side, 30);
}

}  // namespace
