/*
 * Checks the light on walls and objects, both in the tables and in finished pictures. Some tests
 * read the baked corner light, the static light of segments or Dynamic_light; others compare the
 * brightness of whole views. Dynamic_light is brought up to date by rendering, so a view has to be
 * drawn between a change to a light and the reading of the table. Every test changes global game
 * state inside play and compares it with a value taken earlier in the same run.
 */
#include "render/lighting.h"

#include <algorithm>

#include "data/tables.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "game/k2/pictures.h"
#include "platform/timer.h"
#include "render/render.h"
#include "sample_data/mines/lighting.h"
#include "weapons/laser.h"
#include "weapons/shake.h"
#include "world/geometry.h"
#include "world/reactor.h"
#include "world/side_lights.h"
#include "world/wall.h"

using namespace sample;
using test::brightness;
using test::put_robot;
using test::render_view;

namespace {

using Lighting = GameTest;

// Gives the vertex number of one corner on the segment's front side, usable as an index into both
// Mine_vertices and Dynamic_light.
int far_corner_of(int segnum) {
    return Segments[segnum].verts[Side_corner_vertices[Mine::FRONT][0]];
}

TEST_F(Lighting, ALampTakesItsLightAlongAndBringsItBack) {
    Mine mine = corridor(6);
    mine.side({1, Mine::TOP}).overlay = TEX_LAMP_WHITE;
    bake_light(mine, 0.25);
    play(mine, [] {
        // A known level everywhere makes the lamp's share easy to read off. Of 2.0, segment 1
        // keeps just over 1.0, segment 3 loses 16 / 40 and keeps 1.6, and segment 4 is out of
        // reach.
        for (int segnum = 0; segnum < Num_segments; segnum++)
            segment_data(segnum).static_light = 2.0_fix;
        const auto floor_lit = side_of(1, Mine::BOTTOM).uvls;

        // The result tells whether anything changed. A lamp that is already on must not add its
        // light twice, nor one that is off take it away twice.
        EXPECT_FALSE(side_light_on(1, Mine::TOP));
        EXPECT_TRUE(side_light_off(1, Mine::TOP));
        EXPECT_FALSE(side_light_off(1, Mine::TOP));
        const auto floor_dark = side_of(1, Mine::BOTTOM).uvls;
        EXPECT_LT(floor_dark[0].l, floor_lit[0].l);
        EXPECT_EQ(segment_data(1).static_light, 1.0_fix + 1);
        EXPECT_NEAR(segment_data(3).static_light, 1.6_fix, 4);  // 16 / 40 of it
        EXPECT_EQ(segment_data(4).static_light, 2.0_fix);

        EXPECT_TRUE(side_light_on(1, Mine::TOP));
        EXPECT_EQ(side_of(1, Mine::BOTTOM).uvls, floor_lit);
        EXPECT_EQ(segment_data(1).static_light, 2.0_fix);

        // Only the bit is set here, while the light is still in the walls. Reapplying has to
        // arrive at exactly the values that switching the lamp off gave.
        Side_light_off_bits[1] = 1 << Mine::TOP;
        side_lights_reapply();
        EXPECT_EQ(side_of(1, Mine::BOTTOM).uvls, floor_dark);
    });
}

TEST_F(Lighting, ObjectsHeadlightsAndMuzzleFlashesLightTheWalls) {
    play(corridor(16), [] {
        test::place_ship(0);
        ConsoleObject->mtype.phys_info.thrust = {};
        const int corner = far_corner_of(12);  // beyond the ship's own glow
        // Renders first, since the table still holds the light of the previous view until then.
        const auto light_there = [&] {
            render_view();
            return Dynamic_light[corner];
        };
        ASSERT_EQ(light_there(), 0);

        const vm_vector source = segment_center(12);
        const fix distance = vm_vec_dist_quick(source, Mine_vertices[corner]);
        const int lamp =
            object_create(OBJ_LIGHT, 0, 12, source, nullptr, F1_0, CT_LIGHT, MT_NONE, RT_NONE);
        Objects[lamp].ctype.light_info.intensity = 3.0_fix;
        EXPECT_EQ(light_there(), fix_div(3.0_fix, distance));

        // It goes on shining into the view from behind the ship.
        test::place_ship(13);
        // The comma makes the view render before the table is read. The bound is 2.5 / 50 + 0.02,
        // or 0.07.
        EXPECT_GT((render_view(), Dynamic_light[far_corner_of(15)]),
                  fix_div(2.5_fix, 50.0_fix) + 0.02_fix);
        object_delete(lamp);
        test::place_ship(0);

        Muzzle_flashes[0] = {timer_fix_seconds(), 12, source};
        EXPECT_NEAR(light_there(), fix_div(3.0_fix, distance), 200);
        // As long as this, the age would look young again in 16 bits.
        test::advance_clock(0.9);
        EXPECT_EQ(light_there(), 0);

        // Without the headlight in the player's flags the toggle gives no light; the same call
        // does once the flag is set.
        headlight_toggle();
        EXPECT_EQ(light_there(), 0);
        local_player().flags |= PLAYER_FLAGS_HEADLIGHT;
        headlight_toggle();
        EXPECT_NEAR(light_there(), 1.25_fix, 0.01_fix);
    });
}

TEST_F(Lighting, AnObjectsLightGlidesWhileTheViewerStays) {
    play(corridor(16), [] {
        test::place_ship(0);
        const object& robot = put_robot(BOT_DRONE, 14);
        Robot_info[BOT_DRONE].lightcast = 0;
        render_view();
        // This call also sets the value from which the later ones glide.
        const fix before = object_light_value(robot);
        FrameTime = 0.0625_fix;
        // The segment gets brighter by 1.0 at once, but a frame of 1/16 second lets the object
        // follow by 0.25, a rate of 4 per second. Setting a new viewer ends the glide, and the
        // full step shows immediately.
        segment_data(14).static_light += F1_0;
        EXPECT_EQ(object_light_value(robot), before + 0.25_fix);
        dynamic_light_set_viewer(robot);
        EXPECT_EQ(object_light_value(robot), before + F1_0);
    });
}

TEST_F(Lighting, TheWallsPulseAfterTheReactorAndInAQuake) {
    play(corridor(3), [] {
        test::place_ship(0);
        FrameTime = F1_0 / 16;
        // Sixteen frames of 1/16 second cover one second of the pulse. Keeping the darkest of them
        // makes the result independent of the phase in which the pulse starts.
        const auto darkest = [] {
            int least = INT_MAX;
            for (int i = 0; i < 16; i++) {
                render_update_flash();
                least = std::min(least, brightness(render_view()));
            }
            return least;
        };
        const int steady = darkest();
        Shake_intensity = 0.125_fix;
        const int quaking = darkest();
        // The quake has to end before the reactor goes, so that the last measurement holds one
        // effect only.
        Shake_intensity = 0;
        Control_center_destroyed = true;
        EXPECT_LT(quaking, steady * 0.9);
        EXPECT_LT(darkest(), quaking * 0.6);
    });
}

TEST_F(Lighting, CloakedWallsDarkenWhatIsBehindThem) {
    Mine mine = corridor(4);
    mine.wall({2, Mine::FRONT}, Mine::WallKind::closed);
    play(mine, [] {
        test::place_ship(0);
        // The wall is built closed and then changed in place, so the three views differ in nothing
        // but this wall.
        wall& veil = *wall_of(2, Mine::FRONT);
        veil.type = WALL_OPEN;
        const int open = brightness(render_view());
        veil.type = WALL_CLOAKED;
        veil.cloak_value = 16;
        const int dim = brightness(render_view());
        // A lower cloak value means a darker wall: 16 dims the view and 0 dims it further.
        veil.cloak_value = 0;
        EXPECT_LT(dim, open);
        EXPECT_LT(brightness(render_view()), dim);
    });
}

}  // namespace
