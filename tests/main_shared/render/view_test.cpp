/*
 * Renders mines and judges the outcome by the renderer's segment list, its windows and the pixels
 * it returns. The test bodies run inside play(), place the ship that serves as the camera, set up
 * objects through the global tables and then draw. Because drawing reads those globals each time,
 * a test can change one of them, such as a render type or a cloak's start, and compare the new
 * picture with an earlier one. The random camera test draws into a canvas set inside a larger one,
 * so that stray pixels show up in the margin.
 */
#include <algorithm>
#include <random>

#include "2d/draw.h"
#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "flow/player.h"
#include "game/pictures.h"
#include "hud/automap.h"
#include "render/morph.h"
#include "render/object_draw.h"
#include "render/portals.h"
#include "robots/robot_model.h"
#include "sample_data/mines/largest_mine.h"
#include "world/geometry.h"

using namespace sample;
using namespace test;

namespace {

using MineView = GameTest;

std::vector<int> visible() {
    return {visible_segments().begin(), visible_segments().end()};
}

TEST_F(MineView, TheEyePassesGratesButNotDoorsAndNoFartherThanTheDetailAllows) {
    Mine mine = corridor(8);
    mine.wall({2, Mine::FRONT}, Mine::WallKind::closed, TEX_GRATE);
    mine.door({5, Mine::FRONT});
    play(mine, [] {
        place_ship(1);
        Automap_visited.fill(0);
        render_view();
        // Segment 5 is listed because the door stands in its far side, while 6 lies behind that
        // door. The grate in front of 2 is a closed wall too, yet the view goes on through it.
        EXPECT_EQ(visible(), (std::vector{1, 2, 3, 4, 5}));
        // Nothing was cut off by the depth limit here, so the first terminal index equals the
        // length of the list, 5.
        EXPECT_EQ(First_terminal_entry, 5);
        EXPECT_TRUE(Automap_visited[5]);
        EXPECT_FALSE(Automap_visited[0] || Automap_visited[6]);
        // Entry 0 is the eye's own segment, so the comparison starts between entries 1 and 2. Down
        // a straight corridor each opening looks smaller, so its window must begin farther to the
        // right.
        for (int entry = 2; entry < Visible_segment_count; entry++)
            EXPECT_GT(Visible_segment_windows[entry].left, Visible_segment_windows[entry - 1].left);

        // Looking back from segment 1 leaves only segment 0 to see. The flag is global and has to
        // be cleared again for the renders below.
        Rear_view = true;
        render_view();
        EXPECT_EQ(visible(), (std::vector{1, 0}));
        Rear_view = false;

        place_ship(3);
        Segment_view_depth = 1;
        // The index is the middle pixel of a 320 by 200 picture, row 100 and column 160. With a
        // depth of 1 the list ends at segment 4, and what lies beyond it stays black.
        EXPECT_EQ(render_view()[100 * 320 + 160], gr_closest_color(0, 0, 0));
        EXPECT_EQ(visible(), (std::vector{3, 4}));

        // An eye outside the mine still sees from its own segment.
        ConsoleObject->pos.y += 1000.0_fix;
        // Only the position was changed, so the ship's segment number is still 3 and the list can
        // start there.
        render_view();
        EXPECT_EQ(visible().front(), 3);
    });
}

TEST_F(MineView, ClipsPlayForwardAsTheirTimeRunsOut) {
    play(corridor(3), [] {
        place_ship(0);
        object& fireball = Objects[put_unseen(OBJ_FIREBALL, VCLIP_SMALL_EXPLOSION, 1)];
        vclip& clip = Vclips[VCLIP_SMALL_EXPLOSION];
        // Calling draw_view first sets up the camera for the canvas; the clear then wipes the
        // scene, so the result holds nothing but what the given function draws.
        const auto picture = [&](auto&& draw) {
            OwnedCanvas canvas(320, 200);
            const CanvasScope scope(canvas);
            draw_view();
            gr_clear_canvas(0);
            draw();
            return pixels_of(canvas.bitmap);
        };
        const auto at = [&](fix left) {
            return picture([&] { vclip_draw_object(fireball, left, false, fireball.id); });
        };
        const auto frame = [&](int n) {
            return picture([&] { object_draw_bitmap(fireball, clip.frames[n]); });
        };
        const int last = clip.num_frames - 1;
        // The argument is the time left, not the time played: all of it left gives the first
        // frame, and none or less than none gives the last.
        EXPECT_EQ(at(clip.play_time), frame(0));
        EXPECT_EQ(at(0), frame(last));
        EXPECT_EQ(at(-F1_0), frame(last));
        // More time left than the clip lasts means that it has not begun, so the picture is as
        // blank as one with no drawing at all.
        EXPECT_EQ(at(FIX_MAX), picture([] {}));
        // A clip without a duration can't be divided into frames. The last frame is expected even
        // though the time left is greater than the play time, which would otherwise draw nothing.
        clip.play_time = 0;
        EXPECT_EQ(at(F1_0), frame(last));
    });
}

TEST_F(MineView, NumbersOutsideTheTablesAndEndlessChainsAreSurvived) {
    play(corridor(4), [] {
        place_ship(0);
        side_of(1, Mine::LEFT).tmap_num = 30000;
        side_of(1, Mine::RIGHT).tmap_num2 = OVERLAY_TEXTURE_MASK;
        put_robot(BOT_DRONE, 1).rtype.pobj_info.model_num = 5000;
        // A value of -1 sets every bit of the submodel flags, including those for submodels that
        // the model does not have.
        put_robot(BOT_DRONE, 1).rtype.pobj_info = {
            .subobj_flags = -1, .tmap_override = 9999, .alt_textures = 99};

        object& hostage = Objects[put_unseen(OBJ_HOSTAGE, 0, 2)];
        hostage.render_type = RT_HOSTAGE;
        hostage.rtype.vclip_info = {.vclip_num = HOSTAGE_VCLIP, .frame_time = 0, .frame_num = -7};

        object& robot = put_robot(BOT_DRONE, 3);
        const int model_num = robot.rtype.pobj_info.model_num;
        polymodel& model = Polygon_models[model_num];
        model.rad = 0;
        model.simpler_model = static_cast<uint8_t>(model_num + 1);
        // The gun sits on submodel 1, which is made its own parent, so a walk from the gun up to
        // the root would never arrive. The result of the call below is not checked; it is enough
        // that it returns.
        model.submodel_parents[1] = Robot_info[BOT_DRONE].gun_submodels[0] = 1;
        robot_gun_position(robot, 77);

        const int looped = put_unseen(OBJ_CLUTTER, 0, 2);
        // The object now follows itself in its segment's list, and the true successor is kept in
        // rest.
        const int16_t rest = std::exchange(Objects[looped].next, static_cast<int16_t>(looped));
        render_view();
        // The render has cut the loop by ending the list at this object. The exchange checks that
        // and links the rest of the list back in before the second render.
        EXPECT_EQ(std::exchange(Objects[looped].next, rest), -1);
        render_view();
        // The impossible texture number has been replaced in the side itself, not just skipped
        // while drawing.
        EXPECT_EQ(side_of(1, Mine::LEFT).tmap_num, 0);
    });
}

// Draws into the middle of a larger canvas, from anywhere and at any angle.
void point_camera_at_random(int views) {
    constexpr int MARGIN = 8;
    constexpr uint8_t UNTOUCHED = SUPER_TRANSPARENT_COLOR;
    constexpr std::array SIZES{plat_size{320, 200}, plat_size{640, 480}, plat_size{59, 43}};
    // A fixed seed makes the views the same in every run, so the view number in a failure message
    // is enough to find the camera again.
    std::mt19937 dice(7);
    const auto angle = [&] { return static_cast<fix_angle>(dice()); };

    for (int i = 0; i < views; i++) {
        const int segnum = static_cast<int>(dice() % Num_segments);
        place_ship(segnum);
        // Every other view is from the very surface of a side, or from a corner.
        const vm_vector goal = i % 4 == 0 ? Mine_vertices[Segments[segnum].verts[dice() % 8]]
                                          : side_center(segnum, static_cast<int>(dice() % 6));
        // The share is the part of the way to the goal. Even views subtract at most 63 from 65536
        // and end on the goal or a hair before it; odd views may stop anywhere along the way.
        const fix share = F1_0 - static_cast<fix>(dice() % (i % 2 == 0 ? 64 : F1_0));
        ConsoleObject->pos += vm_vec_copy_scale(goal - ConsoleObject->pos, share);
        const fix_angle pitch = angle(), bank = angle(), heading = angle();
        ConsoleObject->orient = vm_angles_to_matrix({pitch, bank, heading});

        const auto [w, h] = SIZES[i % SIZES.size()];
        OwnedCanvas sheet(w + 2 * MARGIN, h + 2 * MARGIN);
        const CanvasScope on_sheet(sheet);
        gr_clear_canvas(UNTOUCHED);
        gr_canvas view = gr_create_sub_canvas(sheet, MARGIN, MARGIN, w, h);
        gr_set_current_canvas(view);
        draw_view();

        // This clears only the inner canvas, so whatever is left in another colour must lie in the
        // margin. For the 59 by 43 view the sheet is 75 by 59, and all 4425 pixels have to match.
        gr_clear_canvas(UNTOUCHED);
        const Pixels pixels = pixels_of(sheet.bitmap);
        ASSERT_EQ(std::ranges::count(pixels, UNTOUCHED), std::ssize(pixels)) << "view " << i;
    }
}

TEST_F(MineView, NoCameraInTheFirstLevelDrawsOutsideItsCanvas) {
    play([] { point_camera_at_random(600); });
}

TEST_F(MineView, NoCameraInTheLargestMineDrawsOutsideItsCanvas) {
    play(largest_mine(), [] { point_camera_at_random(300); });
}

TEST_F(MineView, ACloakingShipDimsToBlackAndThinsToAShadow) {
    play(corridor(4), [] {
        place_ship(0);
        object& ship = put_robot(BOT_DRONE, 1);
        // The drone becomes the ship of player 1, so that its cloak is taken from Players[1].
        ship.type = OBJ_PLAYER;
        ship.id = 1;
        ship.rtype.pobj_info.model_num = Player_ship.model_num;
        const int plain = brightness(render_view());
        Players[1].flags = PLAYER_FLAGS_CLOAKED;
        // Moving the start of the cloak back shows any moment of it without advancing the clock,
        // so nothing else in the view changes.
        const auto after = [](fix seconds) {
            Players[1].cloak_start = Game_clock - seconds;
            return brightness(render_view());
        };
        EXPECT_EQ(after(0), plain);
        EXPECT_LT(after(0.5_fix), plain);
        // The ship is darkest around one second and then thins out, which lets the lit walls
        // behind it show through and raises the brightness again.
        EXPECT_LT(after(1.0_fix), after(1.5_fix));
        EXPECT_LT(after(1.5_fix), after(15.0_fix));
        // The end mirrors the beginning: 28.5 is 1.5 seconds before the cloak's 30 are over, and
        // 29.5 is half a second before.
        EXPECT_EQ(after(28.5_fix), after(1.5_fix));
        EXPECT_EQ(after(29.5_fix), after(0.5_fix));
        EXPECT_EQ(after(30.0_fix), plain);
    });
}

TEST_F(MineView, FiveRobotsAtATimeGrowIntoTheirShape) {
    play(corridor(4), [] {
        place_ship(0);
        object& robot = put_robot(BOT_SPIDER, 1);
        robot.render_type = RT_NONE;  // its light is on the walls all the same
        const Pixels empty = render_view();
        robot.render_type = RT_POLYOBJ;
        const int full_size = count_differences(render_view(), empty);
        const object complete = robot;

        morph_begin(robot);
        EXPECT_EQ(robot.control_type, CT_MORPH);
        const int first_size = count_differences(render_view(), empty);
        EXPECT_GT(first_size, 0);
        EXPECT_LT(first_size, full_size / 2);

        FrameTime = 0.1_fix;
        // At 0.1 seconds a frame the limit allows ten seconds of growth, so a morph that never
        // ends fails the check below instead of hanging the test.
        for (int i = 0; i < 100 && robot.render_type == RT_MORPH; i++) {
            render_view();
            morph_frame(robot);
        }
        EXPECT_EQ(robot.render_type, RT_POLYOBJ);
        EXPECT_EQ(robot.control_type, complete.control_type);
        EXPECT_EQ(robot.mtype.phys_info.rot_velocity, vm_vector{});

        std::array<object*, 6> crowd;
        for (object*& member : crowd)
            morph_begin(*(member = &put_robot(BOT_DRONE, 3)));
        // The first robot has finished and given its record back, so five of the six find one. The
        // last stays in its full shape.
        EXPECT_EQ(crowd[4]->render_type, RT_MORPH);
        EXPECT_EQ(crowd[5]->render_type, RT_POLYOBJ);
        // Deleting a growing robot must free its record, or the next call would have none to take.
        object_delete(object_number(*crowd[0]));
        morph_begin(*crowd[5]);
        EXPECT_EQ(crowd[5]->render_type, RT_MORPH);

        // Without a record there is nothing to draw, and nothing to become.
        robot.render_type = RT_MORPH;
        render_view();
        morph_finish_all();
        EXPECT_TRUE(robot.flags & OF_DEAD);
        EXPECT_EQ(crowd[5]->render_type, RT_POLYOBJ);
        EXPECT_FALSE(crowd[5]->flags & OF_DEAD);
    });
}

}  // namespace
