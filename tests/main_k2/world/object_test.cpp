/*
 * Checks object lifetimes, the saved form of an object and the path distances between segments on
 * freshly loaded mines. Time moves only where a test sets FrameTime or Game_clock, which lets it
 * hit the exact moment a life or a remembered path ends. The distance checks form one sequence:
 * each search may leave a remembered result that a later line relies on.
 */
#include "world/object.h"

#include <gmock/gmock.h>

#include "flow/clock.h"
#include "flow/game.h"
#include "game/loaded_data.h"
#include "world/door.h"
#include "world/geometry.h"
#include "world/object_frame.h"
#include "world/object_record.h"
#include "world/path_distance.h"
#include "world/wall.h"

namespace {

using sample::Mine;

class SecondGameObjects : public LoadedData {
protected:
    SecondGameObjects() {
        Mine mine = sample::corridor(2);
        mine.robot(sample::BOT_DRONE, 1);
        load(mine);
    }

    object& create(object_type type, int id) {
        return Objects[object_create(type, id, 1, robot.pos, nullptr, F1_0, CT_NONE, MT_NONE,
                                     RT_NONE)];
    }

    // Bound to the slot before the constructor's body loads the mine, so it refers to whatever
    // load puts there.
    object& robot = Objects[1];
};

TEST_F(SecondGameObjects, LaidMinesOutlastARestartAndPlacedOnesALevelStart) {
    // The three take slots 2, 3 and 4 after the robot. The first clearing removes the flare,
    // leaving 3 as the highest; the second removes the smart mine too, leaving 2.
    for (const int id : {WEAPON_PLACED_MINE, WEAPON_SMART_MINE, WEAPON_FLARE})
        create(OBJ_WEAPON, id);
    object_clear_transients(false);
    EXPECT_EQ(Highest_object_index, 3);
    object_clear_transients(true);
    EXPECT_EQ(Highest_object_index, 2);
}

TEST_F(SecondGameObjects, SuspendedRobotsAndFixedLivesNeverRunOut) {
    object& marker = create(OBJ_MARKER, 0);
    marker.lifeleft = FIXED_LIFE;
    // With no life left the robot would run out in this frame if robots were not suspended.
    robot.lifeleft = 0;
    FrameTime = 0.125_fix;
    Game_suspended = SUSPEND_ROBOTS;
    object_frame_one(marker);
    object_frame_one(robot);
    EXPECT_EQ(marker.lifeleft, FIXED_LIFE);
    EXPECT_EQ(robot.flags, 0);
}

TEST_F(SecondGameObjects, ARobotsDeathRollIsSaved) {
    robot.ctype.ai_info.dying_start_time = 77;
    ByteWriter out;
    object_write_saved(robot, out);
    // The start time sits at byte 184 of the record, low byte first.
    EXPECT_THAT(out.written().subspan(184, 4), testing::ElementsAre(77, 0, 0, 0));
}

using PathDistance = LoadedData;

fix distance_between(int from, int to, int max_depth = -1) {
    return segment_path_distance(segment_center(from), from, segment_center(to), to, max_depth,
                                 WID_FLY);
}

TEST_F(PathDistance, PathsGoByTheOpenSidesAndLongOnesAreRemembered) {
    Mine mine = sample::corridor(9);
    // The closed door cuts segment 8 off from the rest of the corridor.
    mine.door({7, Mine::FRONT});
    ASSERT_EQ(load(mine), 0);

    EXPECT_EQ(distance_between(0, 1), 20.0_fix);
    EXPECT_EQ(Segment_path_length, 1);
    EXPECT_EQ(distance_between(0, 4), 80.0_fix);
    EXPECT_EQ(Segment_path_length, 5);
    EXPECT_EQ(distance_between(0, 4, 4), -1);  // too short to have been remembered
    EXPECT_EQ(distance_between(0, 5), 100.0_fix);
    // A search limited to depth 2 could not get this far, so the answer has to be the remembered
    // one.
    EXPECT_EQ(distance_between(0, 5, 2), 100.0_fix);

    EXPECT_EQ(distance_between(7, 8), -1);
    EXPECT_EQ(Segment_path_length, PATH_NOT_CONNECTED);
    // A remembered failure is answered with 1000 instead of -1. It still holds after exactly two
    // seconds, and one tick more ends it.
    Game_clock += 2.0_fix;
    EXPECT_EQ(distance_between(7, 8), 1000.0_fix);
    Game_clock += 1;
    EXPECT_EQ(distance_between(7, 8), -1);
    // With the clock set back, the result just stored lies in the future and is not used either.
    Game_clock -= 1;
    EXPECT_EQ(distance_between(7, 8), -1);

    EXPECT_EQ(distance_between(6, 8), -1);
    door_open(7, Mine::FRONT);
    // Moves the door on until it can be flown through. Game_clock stands still, so the failure
    // remembered for 6 to 8 has not aged out; opening the door must have discarded it.
    for (FrameTime = 0.1_fix; !(side_passability(7, Mine::FRONT) & WID_FLY);)
        walls_frame_update();
    EXPECT_EQ(distance_between(6, 8), 40.0_fix);
}

}  // namespace
