/*
 * Checks which objects a view draws, in what order and with which segment, and what robots learn
 * from being in that view. The tests place objects at chosen offsets in a corridor, render from
 * the ship in segment 0 and read the draw lists back by segment. The lists have limited room, so
 * crowded scenes also show who is dropped.
 */
#include <algorithm>

#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "game/k2/pictures.h"
#include "render/object_draw.h"
#include "render/portals.h"
#include "robots/ai.h"
#include "weapons/firing.h"
#include "world/geometry.h"

using namespace sample;
using namespace test;

namespace {

using MineView = GameTest;

TEST_F(MineView, ObjectsAreDrawnFarToNearWithShotsOverWhatTheyTouch) {
    play(corridor(5), [] {
        place_ship(0);
        const int near = put_unseen(OBJ_ROBOT, 0, 1, {0, 0, -5.0_fix});
        const int far = put_unseen(OBJ_ROBOT, 0, 1, {0, 0, 5.0_fix});
        // By distance alone the shot, 1.0 beyond the target, would be drawn before it and be
        // hidden. It comes last because it touches the target, while the puff at 2.0 keeps its
        // place by distance.
        const int shot = put_unseen(OBJ_WEAPON, WEAPON_LASER_1, 2, {0, 0, 1.0_fix});
        const int target = put_unseen(OBJ_ROBOT, 0, 2);
        const int puff = put_unseen(OBJ_FIREBALL, VCLIP_AFTERBURNER_BLOB, 2, {0, 0, 2.0_fix});
        // At 9.0 towards the viewer the robot reaches over the border and is drawn with segment 3.
        // The reactor at the same spot stays with its own segment.
        const int straddler = put_unseen(OBJ_ROBOT, 0, 4, {0, 0, -9.0_fix});
        const int core = put_unseen(OBJ_CNTRLCEN, 0, 4, {0, 0, -9.0_fix});
        render_view();
        EXPECT_EQ(drawn_with(1), (std::vector{far, near}));
        EXPECT_EQ(drawn_with(2), (std::vector{puff, target, shot}));
        EXPECT_EQ(drawn_with(3), (std::vector{straddler}));
        EXPECT_EQ(drawn_with(4), (std::vector{core}));
    });
}

TEST_F(MineView, CrowdsAreCutDownToTheTables) {
    play(corridor(5), [] {
        place_ship(0);
        for (int i = 0; i < 51; i++)
            put_unseen(OBJ_ROBOT, 0, 1);
        render_view();
        EXPECT_EQ(Rendered_windows[0].num_objects, 27);  // the ship is the fifty-second

        // The newest come first in a segment's list, so the robots have to displace the debris.
        for (int i = 0; i < 90; i++)
            put_unseen(OBJ_FIREBALL, VCLIP_NONE, 1);
        // The numbers fit lists of four objects that grow by chunks of four. The 141 objects of
        // the first crowd need 4 + 35 * 4, and the 15 chunks left give this one 4 + 60 = 64 of its
        // 99.
        for (int i = 0; i < 99; i++)
            put_unseen(OBJ_CLUTTER, 0, 2);
        render_view();
        const std::vector<int> crowd = drawn_with(1);
        EXPECT_EQ(crowd.size(), 99u);
        EXPECT_EQ(std::ranges::count(crowd, OBJ_ROBOT, [](int n) { return Objects[n].type; }), 51);
        // 35 of the 50 spare chunks have gone to the first crowd.
        EXPECT_EQ(drawn_with(2).size(), 4u * 16);
    });
}

TEST_F(MineView, RobotsLearnOfShotsInLineAndOfMissilesThatSeeThem) {
    play(corridor(8), [] {
        place_ship(0);
        object& in_line = put_robot(BOT_DRONE, 2);
        object& aside = put_robot(BOT_DRONE, 2, {0, 8.0_fix, 0});
        object& distant = put_robot(BOT_DRONE, 7);
        // Old knowledge is wiped, so whatever the robots know afterwards comes from the loop
        // below.
        for (object* robot : {&in_line, &aside, &distant}) {
            robot->ctype.ai_info.danger_weapon = -1;
            ai_local(*robot) = {};
        }
        Last_fired_weapon = put_unseen(OBJ_WEAPON, WEAPON_GUIDED, 0);
        for (int i = 0; i < 4; i++) {
            render_view();
            render_set_window_info(0, *ConsoleObject, false, 0);
            robots_notice_viewer(Objects[Last_fired_weapon], 0);
            // The frame number is moved on by hand, which gives the robots four different frames
            // in which to notice.
            Frame_counter++;
        }
        // The robot in line takes the shot for a danger. The one 8.0 to the side only chases the
        // missile, and the one in segment 7 notices nothing.
        EXPECT_EQ(in_line.ctype.ai_info.danger_weapon, Last_fired_weapon);
        EXPECT_EQ(aside.ctype.ai_info.danger_weapon, -1);
        EXPECT_EQ(Robots_target_missile, Last_fired_weapon);
        EXPECT_TRUE(aside.ctype.ai_info.MISC_FLAGS & AI_CHASES_MISSILE);
        EXPECT_EQ(ai_local(distant).player_awareness_type, AIE_NONE);
    });
}

}  // namespace
