// Robots of each behaviour, left to themselves with the ship.
#include "arena.h"
#include "flow/cheats.h"
#include "robots/ai_path.h"
#include "robots/animation.h"
#include "robots/awareness.h"
#include "robots/gunnery.h"
#include "robots/robot_kinds.h"
#include "world/damage.h"
#include "world/wall.h"

namespace {

using namespace sample;
using test::simulate;
using test::simulate_until;

TEST_F(RobotTest, ANormalRobotClosesInFiresAndDiesWithItsDrop) {
    Mine mine = room(3, 3, 8);
    mine.robot(BOT_DRONE, 58).face(TOWARD_SHIP).cargo = {.id = POW_CLOAK, .count = 1};
    in_mine(mine, [] {
        object& robot = robot_of_type(BOT_DRONE);
        // The two waits run in order: the robot has to come within 90 units before the script
        // starts to look for damage.
        EXPECT_TRUE(simulate_until([&] { return distance_to_ship(robot) < 90.0_fix; }, 15));
        EXPECT_TRUE(simulate_until(ship_is_hurt, 30));

        robot_take_damage(robot, 1000.0_fix, object_number(*ConsoleObject));
        // The explosion and the drop take some game time after the fatal damage, so the objects
        // are counted three seconds later.
        simulate(3);
        EXPECT_EQ(test::count_objects(OBJ_ROBOT), 0);
        EXPECT_EQ(test::count_objects(OBJ_POWERUP, POW_CLOAK), 1);
    });
}

TEST_F(RobotTest, AHoldingRobotFiresFromWhereItIs) {
    Mine mine = corridor(6);
    mine.robot(BOT_DRONE, 4, Mine::HOLD).face(TOWARD_SHIP);
    in_mine(mine, [] {
        // With firing off, five seconds must pass without a weapon object. That shows the switch
        // works and that the hit below comes after it is turned on again.
        Robot_firing_enabled = false;
        EXPECT_FALSE(simulate_until(shot_flies, 5));
        Robot_firing_enabled = true;
        EXPECT_TRUE(simulate_until(ship_is_hurt, 20));
        EXPECT_EQ(robot_of_type(BOT_DRONE).segnum, 4);
    });
}

TEST_F(RobotTest, AChaserFollowsTheShipRoundACorner) {
    Mine mine = corridor(5);
    // The corridor takes segments 0 to 4, so the three dug here are 5 to 7. dig returns the last
    // of them, and side_passage is 7, the far end.
    const int side_passage = mine.dig({0, Mine::RIGHT}, 3);
    mine.robot(BOT_DRONE, 4).face(TOWARD_SHIP);
    in_mine(mine, [=] {
        const object& robot = robot_of_type(BOT_DRONE);
        // The robot must have noticed the ship before it is moved, or it would have nothing to
        // chase. A shot is the proof of that.
        ASSERT_TRUE(simulate_until(shot_flies, 10));
        test::place_ship(side_passage);
        // Long enough for the robot to plan its route, and short enough that it is still on the
        // way when its mode is read.
        simulate(0.2);
        EXPECT_EQ(ai_local(robot).mode, AIM_FOLLOW_PATH);
        EXPECT_TRUE(aipath_ends_in(robot, side_passage));
        // Nonzero again once the robot has the ship in sight from its new place, so the chase has
        // really led round the corner.
        EXPECT_TRUE(simulate_until([&] { return ai_local(robot).prev_visibility != 0; }, 15));
    });
}

TEST_F(RobotTest, AMeleeRobotClawsAndDrains) {
    Mine mine = corridor(5);
    mine.robot(BOT_LEECH, 3).face(TOWARD_SHIP);
    in_mine(mine, [] {
        // With a drain of 4, the energy goes from 6 to 2 and then to 0, not to -2. Both waits test
        // for equality, so a step past either value would run into the time limit.
        local_player().energy = 6.0_fix;
        EXPECT_TRUE(simulate_until([] { return local_player().energy == 2.0_fix; }, 15));
        EXPECT_TRUE(ship_is_hurt());
        EXPECT_TRUE(simulate_until([] { return local_player().energy == 0; }, 15));
        // The damage above came from touch alone: no weapon object is left in the mine.
        EXPECT_FALSE(shot_flies());
    });
}

TEST_F(RobotTest, AFlankerGetsBehindTheShip) {
    Mine mine = room(5, 3, 7);
    mine.robot(BOT_DRONE, 97, Mine::FLANK).face(TOWARD_SHIP);
    in_mine(mine, [] {
        const object& robot = robot_of_type(BOT_DRONE);
        Robot_firing_enabled = false;
        test::place_ship(52);
        // The robot starts on the high z side, facing towards lower z. To get 10 units below the
        // ship's z it must go past the ship, not just come close.
        EXPECT_TRUE(
            simulate_until([&] { return robot.pos.z < ConsoleObject->pos.z - 10.0_fix; }, 20));
    });
}

TEST_F(RobotTest, AFlankerPushesAtTheSameRateWhicheverWayItHeads) {
    Mine mine = room(5, 3, 7);
    mine.robot(BOT_DRONE, 97, Mine::FLANK).face(TOWARD_SHIP);
    in_mine(mine, [] {
        object& robot = robot_of_type(BOT_DRONE);
        Robot_firing_enabled = false;
        test::place_ship(52);
        simulate(0.5);
        // The speed gained in one frame. On difficulty 2 the factor is 64 * 7 / 4 = 112, so a
        // frame of 1/64 second adds 1.75 units per second.
        const fix push = FrameTime * 64 * (Difficulty_level + 5) / 4;
        // The extremes start beyond any expected speed, so the first frame replaces both.
        fix slowest = F1_0 * 1000;
        fix fastest = 0;
        for (int frame = 0; frame < 200; ++frame) {
            // Set again before each call because the robot's own frame may change its mode.
            ai_local(robot).mode = AIM_GET_BEHIND;
            // Starting from rest makes the speed measured below the push of this one frame, not a
            // sum over several.
            robot.mtype.phys_info.velocity = {};
            ai_robot_frame(robot);
            const fix speed = vm_vec_mag(robot.mtype.phys_info.velocity);
            slowest = std::min(slowest, speed);
            fastest = std::max(fastest, speed);
        }
        // Both ends of the range must lie within half a percent of the push. An average could hide
        // a direction in which the robot is pushed harder or more weakly.
        EXPECT_NEAR(slowest, push, push / 200);
        EXPECT_NEAR(fastest, push, push / 200);
    });
}

TEST_F(RobotTest, AFleeingRobotRunsLayingBombsAndOpensDoors) {
    Mine mine = corridor(14);
    const int door = mine.door({7, Mine::FRONT});
    mine.robot(BOT_SAPPER, 2, Mine::FLEE).face(TOWARD_SHIP);
    in_mine(mine, [=] {
        object& robot = robot_of_type(BOT_SAPPER);
        // The count itself serves as the condition: the wait ends at the first bomb.
        EXPECT_TRUE(
            simulate_until([] { return test::count_objects(OBJ_WEAPON, WEAPON_PROXIMITY); }, 5));
        // The flag changes which bomb is laid, and the zeroed timer makes the next one due at
        // once. Half a second is too short for a second mine, hence exactly one.
        robot.ctype.ai_info.MISC_FLAGS |= AI_LAYS_SMART_MINES;
        ai_local(robot).fire_timer = 0;
        simulate(0.5);
        EXPECT_EQ(test::count_objects(OBJ_WEAPON, WEAPON_ROBOT_SMART_MINE), 1);
        // Plenty of shields, so that the robot lives to reach the door at segment 7.
        robot.shields = 1000.0_fix;
        // Anything but closed will do, since the door may be caught while it is still opening.
        EXPECT_TRUE(simulate_until([=] { return Walls[door].state != WALL_DOOR_CLOSED; }, 30));
        EXPECT_EQ(ai_local(robot).mode, AIM_FLEE);
    });
}

TEST_F(RobotTest, ASniperFiresBacksOffAndComesAgain) {
    Mine mine = corridor(16);
    mine.robot(BOT_SNIPER, 4, Mine::SNIPE).face(TOWARD_SHIP);
    in_mine(mine, [] {
        const object& robot = robot_of_type(BOT_SNIPER);
        // Waits for a mode to be entered. The calls below must follow the order of the sniper's
        // cycle, because each wait starts where the last one ended.
        const auto reaches = [&](ai_mode mode) {
            return simulate_until([&] { return ai_local(robot).mode == mode; }, 15);
        };
        EXPECT_TRUE(reaches(AIM_SNIPER_FIRE));
        // Being in the firing mode doesn't mean that a shot has left yet, so the shot gets a wait
        // of its own.
        EXPECT_TRUE(simulate_until(shot_flies, 15));
        EXPECT_TRUE(reaches(AIM_SNIPER_BACKOFF));
        // A copy, because robot.pos goes on changing. It is compared with the place where the
        // sniper next takes up firing.
        const vm_vector firing_place = robot.pos;
        EXPECT_TRUE(reaches(AIM_SNIPER_FIRE));
        EXPECT_GT(vm_vec_dist(robot.pos, firing_place), 10.0_fix);
    });
}

TEST_F(RobotTest, OutOfSightAGuardGoesHomeAndAPatrolKeepsMoving) {
    Mine mine = corridor(9);
    mine.wall({0, Mine::FRONT}, Mine::WallKind::closed);
    mine.robot(BOT_DRONE, 5, Mine::GUARD).home_segment = 8;
    // The corridor is 0 to 8 and the passage 9 to 14, so passage is 14. It is dug first and its
    // mouth walled afterwards, which leaves the patrol cut off from the ship.
    const int passage = mine.dig({0, Mine::RIGHT}, 6);
    mine.wall({0, Mine::RIGHT}, Mine::WallKind::closed);
    mine.robot(BOT_WASP, passage, Mine::PATROL);
    in_mine(mine, [=] {
        const object& patrol = robot_of_type(BOT_WASP);
        EXPECT_TRUE(simulate_until([] { return robot_of_type(BOT_DRONE).segnum == 8; }, 40));
        // From 14 the patrol must get to 10 or lower and then return to 13 or higher. The second
        // wait proves that it turns round at the end of its beat.
        EXPECT_TRUE(simulate_until([&] { return patrol.segnum <= passage - 4; }, 40));
        EXPECT_TRUE(simulate_until([&] { return patrol.segnum >= passage - 1; }, 40));
    });
}

TEST_F(RobotTest, TheBrainOpensADoorAndRaisesTheAlarm) {
    Mine mine = corridor(8);
    const int door = mine.door({4, Mine::FRONT});
    mine.robot(BOT_BRAIN, 4).face(TOWARD_SHIP);
    mine.robot(BOT_DRONE, 6, Mine::HOLD);
    mine.robot(BOT_WASP, 7, Mine::HOLD);
    in_mine(mine, [=] {
        EXPECT_TRUE(simulate_until([=] { return Walls[door].state != WALL_DOOR_CLOSED; }, 4));
        // Read as soon as the door moves. Later on, the brain might have reached the second robot
        // too, and the next line would no longer hold.
        EXPECT_EQ(robot_of_type(BOT_DRONE).ctype.ai_info.behaviour, AIB_SNIPER);
        EXPECT_EQ(robot_of_type(BOT_WASP).ctype.ai_info.behaviour, AIB_HOLD);  // one an interval
    });
}

TEST_F(RobotTest, ADeathRollEndsInOneExplosionEvenWithoutItsSound) {
    Mine mine = corridor(6);
    mine.robot(BOT_SIEGE, 4, Mine::HOLD);
    in_mine(mine, [] {
        object& robot = robot_of_type(BOT_SIEGE);
        // The end of the roll can't depend on how long a sound plays, so it must come by the
        // clock.
        Robot_info[BOT_SIEGE].deathroll_sound = 255;
        robot_take_damage(robot, 1000.0_fix, object_number(*ConsoleObject));
        // After 1.9 seconds the robot is still spinning and has not begun to blow up. By 4.9
        // seconds it has gone, so the explosion falls in between.
        simulate(1.9);
        EXPECT_FALSE(robot.flags & OF_BLOWING_UP);
        EXPECT_NE(robot.mtype.phys_info.rot_velocity, vm_vector{});
        simulate(3);
        EXPECT_EQ(test::count_objects(OBJ_ROBOT), 0);
    });
}

TEST_F(RobotTest, AwarenessSpreadsThreeSidesAndDecays) {
    Mine mine = corridor(6);
    mine.wall({0, Mine::FRONT}, Mine::WallKind::closed);
    mine.robot(BOT_DRONE, 3, Mine::HOLD);
    in_mine(mine, [] {
        ai_add_awareness_event(*ConsoleObject, AIE_PLAYER_HIT);
        ai_process_awareness_events();
        // Segment 0, where the ship was hit, gets 4. The next three get one less, without a
        // further drop from one to the next, and segment 4 gets nothing. The closed wall in front
        // of segment 0 doesn't hold it back.
        EXPECT_EQ(std::vector(&Segment_awareness[0], &Segment_awareness[5]),
                  (std::vector<uint8_t>{4, 3, 3, 3, 0}));
        ai_local_state& local = ai_local(robot_of_type(BOT_DRONE));
        // The robot stands in segment 3 and takes over that segment's value, 3.
        EXPECT_EQ(local.player_awareness_type, AIE_PLAYER_BUMP);

        test::place_ship(0);
        local.prev_visibility = VIS_IN_SIGHT;  // or it may notice the ship by chance
        // One frame uses up the 0.02 seconds. The awareness then falls by a single step instead of
        // vanishing, and the timer starts afresh at a full 2 seconds.
        ai_set_awareness(local, AIE_PLAYER_NOISE, 0.02_fix);
        test::simulate_frame();
        EXPECT_EQ(local.player_awareness_type, AIE_ROBOT_FIRED);
        EXPECT_EQ(local.awareness_timer, 2.0_fix);

        // More events than the list can hold. The surplus must be dropped without a write past its
        // end, and the agitation stops at its own limit.
        for (int event = 0; event < 1000; event++)
            ai_add_awareness_event(*ConsoleObject, AIE_PLAYER_HIT);
        EXPECT_EQ(Ai_event_count, MAX_AWARENESS_EVENTS);
        EXPECT_EQ(Ai_agitation, MAX_AGITATION);
    });
}

TEST_F(RobotTest, AwarenessChoosesTheGoalState) {
    struct Case {
        ai_awareness awareness;
        ai_state current, goal, new_goal;
    };
    // No mine is played here. The function is called on the first object slot, with the fields it
    // works from set by hand.
    object& robot = Objects[0];
    ai_info& ai = robot.ctype.ai_info;
    // The goal depends on the state as well as the awareness: a hit makes a firing robot flinch,
    // but sends one in the error state to rest.
    for (const Case& c : {Case{AIE_ROBOT_FIRED, AIS_REST, AIS_REST, AIS_LOCK},
                          {AIE_PLAYER_NOISE, AIS_FLINCH, AIS_NONE, AIS_REST},
                          {AIE_PLAYER_BUMP, AIS_RECOIL, AIS_RECOIL, AIS_FIRE},
                          {AIE_PLAYER_HIT, AIS_FIRE, AIS_FIRE, AIS_FLINCH},
                          {AIE_PLAYER_HIT, AIS_ERROR, AIS_ERROR, AIS_REST}}) {
        ai_local(robot).player_awareness_type = c.awareness;
        ai.CURRENT_STATE = c.current;
        ai.GOAL_STATE = c.goal;
        ai_follow_awareness(robot);
        EXPECT_EQ(ai.GOAL_STATE, c.new_goal);
        // A hit is lowered to a bump once it has been acted on, and the weaker kinds stay as they
        // are. The same hit can't cause a second flinch on the next call.
        EXPECT_EQ(ai_local(robot).player_awareness_type, std::min(c.awareness, AIE_PLAYER_BUMP));
    }
}

TEST_F(RobotTest, ACloakHidesTheShipUnlessItsHeadlightIsOn) {
    in_mine(corridor(4), [] {
        local_player().flags |= PLAYER_FLAGS_CLOAKED;
        test::place_ship(3);
        ai_track_player();
        // The robots still believe the ship to be in segment 0, where it was before it cloaked and
        // moved to 3.
        EXPECT_EQ(Ai_player_seg, 0);
        local_player().flags |= PLAYER_FLAGS_HEADLIGHT_ON;
        ai_track_player();
        EXPECT_EQ(Ai_player_seg, 3);
    });
}

TEST_F(RobotTest, BurstsAreTimedAndACrossingShipIsLed) {
    Mine mine = corridor(5);
    mine.robot(BOT_DRONE, 4, Mine::HOLD).face(TOWARD_SHIP);
    in_mine(mine, [] {
        object& robot = robot_of_type(BOT_DRONE);
        robot_info& type = Robot_info[BOT_DRONE];
        type.firing_wait[2] = 0.4_fix;
        type.rapidfire_count[2] = 3;
        ai_local(robot).burst_count = 0;
        // Three shots make a burst: a short pause after the first and the second, the full 0.4
        // after the third, then a short one again as the next burst begins.
        for (const fix pause : {0.125_fix, 0.125_fix, 0.4_fix, 0.125_fix}) {
            ai_set_next_fire_time(robot, 0);
            EXPECT_EQ(ai_local(robot).fire_timer, pause);
        }

        // Gives the ship a velocity and returns the aim, which is empty when no lead is taken.
        const auto lead_at = [&](const vm_vector& velocity) {
            ConsoleObject->mtype.phys_info.velocity = velocity;
            return ai_lead_target(robot, robot.pos, ConsoleObject->pos, 0);
        };
        EXPECT_GT(lead_at({20.0_fix, 0, 0}).value().x, 0.1_fix);
        // A ship that drifts across at 3 units per second is too slow to be led, and one that
        // moves along the line of fire needs no lead.
        EXPECT_FALSE(lead_at({3.0_fix, 0, 0}));
        EXPECT_FALSE(lead_at({0, 0, 20.0_fix}));

        // Copied after the waits were changed above, so it holds what robots_hardest_off has to
        // bring back.
        const robot_info before = type;
        robots_hardest_on();
        // The second call must not save the hardened values as if they were the originals, or the
        // single call that turns the mode off would restore the wrong ones.
        robots_hardest_on();
        EXPECT_EQ(Difficulty_level, 4);
        EXPECT_EQ(type.firing_wait[4], before.firing_wait[1]);
        robots_hardest_off();
        EXPECT_EQ(Difficulty_level, 2);
        EXPECT_EQ(type.firing_wait, before.firing_wait);
    });
}

}  // namespace
