/*
 * Runs single object frames over a four-segment corridor and checks movement, expiry, refuelling,
 * triggers, clean-up, the saved form of a robot's state and path distances. The fixture loads the
 * mine, takes control from the ship, fixes the frame time at an eighth of a second and suspends
 * the robots, so a test decides what moves.
 */
#include "world/object_frame.h"

#include <gmock/gmock.h>

#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/loaded_data.h"
#include "world/object_record.h"
#include "world/path_distance.h"
#include "world/wall.h"

namespace {

using sample::Mine;

class FirstGameObjects : public LoadedData {
protected:
    FirstGameObjects() {
        Mine mine = sample::corridor(4);
        mine.station(0, Mine::Station::energy);
        mine.trigger({0, Mine::FRONT}, Mine::Action::drain_shields).amount = 5;
        mine.door({2, Mine::FRONT});
        mine.robot(sample::BOT_DRONE, 2);
        load(mine);
        ConsoleObject->control_type = CT_NONE;
        FrameTime = 0.125_fix;
        Game_suspended = SUSPEND_ROBOTS;
    }

    // This binds to the array slot before the constructor body loads the mine. Loading then fills
    // the slot with the robot, the first object after the ship.
    object& robot = Objects[1];
};

TEST_F(FirstGameObjects, ASuspendedRobotDriftsOnAndExpiresWithoutABang) {
    robot.mtype.phys_info.velocity = {10.0_fix, 0, 0};
    // One frame brings the lifetime to exactly zero, which does not kill yet; the second takes it
    // below. The object count of 2 then shows that no explosion was created.
    robot.lifeleft = FrameTime;
    object_frame_all();
    EXPECT_GT(robot.pos.x, robot.last_pos.x);
    object_frame_all();
    EXPECT_EQ(robot.flags, OF_DEAD);
    EXPECT_EQ(num_objects, 2);
}

TEST_F(FirstGameObjects, TheShipRefuelsAndCrossesTriggers) {
    local_player().shields = local_player().energy = 50.0_fix;
    test::place_ship(0);
    // In an eighth of a second the ship covers 18.75 units, enough to leave the energy station and
    // cross the trigger, which takes 5 shields.
    ConsoleObject->mtype.phys_info.velocity = {0, 0, 150.0_fix};
    object_frame_all();
    EXPECT_EQ(ConsoleObject->segnum, 1);
    EXPECT_GT(local_player().energy, 50.0_fix);
    EXPECT_EQ(local_player().shields, 45.0_fix);
}

TEST_F(FirstGameObjects, OnlyARestartSparesProximityBombs) {
    for (const int id : {WEAPON_PROXIMITY, WEAPON_FLARE})
        object_create(OBJ_WEAPON, id, 2, robot.pos, nullptr, F1_0, CT_NONE, MT_NONE, RT_NONE);
    // The bomb in slot 2 is spared by the first call even while blowing up; the flare in slot 3
    // goes.
    Objects[2].flags |= OF_BLOWING_UP;
    object_clear_transients(false);
    EXPECT_EQ(Highest_object_index, 2);
    object_clear_transients(true);
    EXPECT_EQ(Highest_object_index, 1);
}

TEST_F(FirstGameObjects, ARobotsMindIsSavedWithAWidePathIndex) {
    ai_info& ai = robot.ctype.ai_info;
    ai.PATH_KIND = PATH_WANDER;
    ai.path_index = 0x102;
    ai.follow_path_end_seg = 3;
    ai.danger_weapon_sig = 4;
    ai.danger_weapon = 5;
    ByteWriter out;
    object_write_saved(robot, out);
    const auto mind = out.written().subspan(158, 30);
    EXPECT_EQ(mind[5], 0xFF);
    // Values are stored low byte first, so 0x102 appears as 2, 1. An index saved in one byte would
    // lose the 1.
    EXPECT_THAT(mind.last(12),
                testing::ElementsAre(2, 1, testing::_, testing::_, 3, 0, 4, 0, 0, 0, 5, 0));
}

TEST_F(FirstGameObjects, NeighboursAreNearThroughAShutDoorAndNothingIsRemembered) {
    const auto steps = [](int from, int to, int max_depth) {
        segment_path_distance({}, from, {}, to, max_depth, WID_FLY);
        return Segment_path_length;
    };
    EXPECT_EQ(steps(2, 2, 9), 0);
    EXPECT_EQ(steps(2, 3, 9), 1);
    // Segments 2 and 3 touch, so the shut door between them does not count above, but a longer
    // route through it is blocked.
    EXPECT_EQ(steps(1, 3, 9), PATH_NOT_CONNECTED);
    EXPECT_EQ(steps(0, 2, 2), PATH_NOT_CONNECTED);
    // The same pair failed just before with a depth of 2, so an answer of 3 shows that the failure
    // was not kept.
    EXPECT_EQ(steps(0, 2, 9), 3);
}

}  // namespace
