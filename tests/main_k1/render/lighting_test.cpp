/*
 * Checks how light reaches points, vertices and objects, and with which segment an object is
 * drawn. Apart from the headlight sums, the tests run inside play() on a straight corridor. They
 * change globals such as Muzzle_flashes, FrameTime or Control_center_destroyed, call
 * render_view(), and read the outcome from Dynamic_light, from the picture's brightness or through
 * drawn_with().
 */
#include "render/lighting.h"

#include <algorithm>
#include <climits>

#include "data/ids.h"
#include "flow/clock.h"
#include "game/pictures.h"
#include "platform/timer.h"
#include "render/render.h"
#include "weapons/laser.h"
#include "world/geometry.h"
#include "world/reactor.h"

using namespace sample;
using namespace test;

namespace {

using Lighting = GameTest;
using MineView = GameTest;

// At 32 units half of the reach is left, so 0.5 gives 0.25. With the second argument at -0.5 the
// result halves again to 0.125 instead of dropping to zero.
TEST(ViewerLight, FallsOffOverSixtyFourUnitsAndFavoursWallsThatFaceTheEye) {
    EXPECT_EQ(headlight_light_at_point({}, 0.5_fix), 0.5_fix);
    EXPECT_EQ(headlight_light_at_point({0, 0, 32.0_fix}, 0.5_fix), 0.25_fix);
    EXPECT_EQ(headlight_light_at_point({0, 0, 32.0_fix}, -0.5_fix), 0.125_fix);
    EXPECT_EQ(headlight_light_at_point({0, 0, 64.0_fix}, 0.5_fix), 0);
}

TEST_F(Lighting, SmallLightsStayInTheirSegmentAndMuzzleFlashesBurnOut) {
    play(corridor(6), [] {
        place_ship(0);
        object_clear_transients(true);
        const int corner = Segments[3].verts[Side_corner_vertices[Mine::FRONT][0]];
        // The render fills Dynamic_light, so each reading draws a new view first.
        const auto light_at_corner = [corner] {
            render_view();
            return Dynamic_light[corner];
        };
        // At the very corner, but it belongs to the segment before.
        object& lamp = Objects[put_unseen(OBJ_LIGHT, 0, 2)];
        // With no distance to fade over, the 0 for an intensity of 0.125 comes from the light
        // being small. At 0.25 it does reach the corner, with a quarter of its strength.
        lamp.pos = Mine_vertices[corner];
        lamp.ctype.light_info.intensity = 0.125_fix;
        EXPECT_EQ(light_at_corner(), 0);
        lamp.ctype.light_info.intensity = 0.25_fix;
        EXPECT_EQ(light_at_corner(), 0.0625_fix);
        lamp.ctype.light_info.intensity = 0;

        // The clock may run on between this time stamp and the render, hence the tolerance of
        // 0.05.
        Muzzle_flashes[0] = {timer_fix_seconds(), 3, Mine_vertices[corner]};
        EXPECT_NEAR(light_at_corner(), 0.75_fix, 0.05_fix);
        // Moving the start back by 0.375 seconds ages the flash without waiting. The next render
        // drops it and sets its time to 0.
        Muzzle_flashes[0].time -= 0.375_fix;
        EXPECT_EQ(light_at_corner(), 0);
        EXPECT_EQ(Muzzle_flashes[0].time, 0);
    });
}

TEST_F(Lighting, AnObjectsLightGlidesWhileTheViewerStays) {
    play(corridor(16), [] {
        place_ship(0);
        const object& robot = put_robot(BOT_DRONE, 14);
        render_view();
        const fix before = object_light_value(robot);
        FrameTime = 0.0625_fix;
        segment_data(14).static_light += F1_0;
        // The segment gained a full unit, but one frame of 1/16 second lets through a quarter: 4
        // units a second. A change of viewer ends the glide and gives the whole unit at once.
        EXPECT_EQ(object_light_value(robot), before + 0.25_fix);
        Viewer_object = &Objects[put_unseen(OBJ_CAMERA, 0, 0)];
        EXPECT_EQ(object_light_value(robot), before + F1_0);
    });
}

TEST_F(Lighting, TheWallsPulseAfterTheReactor) {
    play(corridor(8), [] {
        place_ship(0);
        FrameTime = F1_0 / 16;
        const int steady = brightness(render_view());
        Control_center_destroyed = true;
        int darkest = INT_MAX, brightest = 0;
        // Sixteen frames of 1/16 second cover one second of the pulse, enough to meet both its
        // darkest and its brightest point.
        for (int i = 0; i < 16; i++) {
            render_update_flash();
            const int now = brightness(render_view());
            darkest = std::min(darkest, now);
            brightest = std::max(brightest, now);
        }
        EXPECT_LT(darkest, steady * 0.6);
        EXPECT_GT(darkest, 0);  // the viewer's own light stays
        EXPECT_NEAR(brightest, steady, steady * 0.02);
    });
}

TEST_F(MineView, EveryFireballCoversWhatItTouchesAndCrowdsAreCutTo49) {
    play(corridor(6), [] {
        place_ship(0);
        const int fireball = put_unseen(OBJ_FIREBALL, VCLIP_SMALL_EXPLOSION, 1, {0, 0, 2.0_fix});
        const int target = put_unseen(OBJ_ROBOT, 0, 1);
        // The robot and the reactor share one position, 9 units from the middle of segment 3
        // towards segment 2. The robot is drawn with segment 2, while the reactor stays with its
        // own.
        const int straddler = put_unseen(OBJ_ROBOT, 0, 3, {0, 0, -9.0_fix});
        const int core = put_unseen(OBJ_CNTRLCEN, 0, 3, {0, 0, -9.0_fix});
        for (int i = 0; i < 60; i++)
            put_unseen(OBJ_CLUTTER, 0, 5);
        render_view();
        // The order counts: the fireball comes after the robot, so it is painted over it.
        EXPECT_EQ(drawn_with(1), (std::vector{target, fireball}));
        EXPECT_EQ(drawn_with(2), (std::vector{straddler}));
        EXPECT_EQ(drawn_with(3), (std::vector{core}));
        EXPECT_EQ(drawn_with(5).size(), 49u);
    });
}

}  // namespace
