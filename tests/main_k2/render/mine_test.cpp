#include <algorithm>
#include <random>

#include "2d/draw.h"
#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "game/k2/pictures.h"
#include "hud/automap.h"
#include "render/object_draw.h"
#include "render/object_lists.h"
#include "render/portals.h"
#include "robots/ai.h"
#include "robots/robot_model.h"
#include "sample_data/mines/largest_mine.h"
#include "weapons/firing.h"
#include "world/geometry.h"

using namespace sample;
using test::put_robot;
using test::render_view;

namespace {

using MineView = GameTest;

std::vector<int> visible() {
    return {visible_segments().begin(), visible_segments().end()};
}

std::vector<int> drawn_with(int segnum) {
    const auto objects = objects_drawn_with(Segment_list_position[segnum]);
    return {objects.begin(), objects.end()};
}

int put_unseen(object_type type, int id, int segnum, const vm_vector& offset = {}) {
    return object_create(type, id, segnum, segment_center(segnum) + offset, nullptr, 3.0_fix,
                         CT_NONE, MT_NONE, RT_NONE);
}

TEST_F(MineView, TheEyePassesGratesButNotDoorsAndNoFartherThanTheDetailAllows) {
    Mine mine = corridor(8);
    mine.wall({2, Mine::FRONT}, Mine::WallKind::closed, TEX_GRATE);
    mine.door({5, Mine::FRONT});
    play(mine, [] {
        test::place_ship(1);
        Automap_visited.fill(0);
        render_view();
        EXPECT_EQ(visible(), (std::vector{1, 2, 3, 4, 5}));
        EXPECT_EQ(First_terminal_entry, 5);
        EXPECT_TRUE(Automap_visited[5]);
        EXPECT_FALSE(Automap_visited[0] || Automap_visited[6]);
        for (int entry = 2; entry < Visible_segment_count; entry++)
            EXPECT_GT(Visible_segment_windows[entry].left, Visible_segment_windows[entry - 1].left);

        Rear_view = true;
        render_view();
        EXPECT_EQ(visible(), (std::vector{1, 0}));
        Rear_view = false;

        test::place_ship(3);
        Segment_view_depth = 1;
        EXPECT_EQ(render_view()[100 * 320 + 160], gr_closest_color(0, 0, 0));
        EXPECT_EQ(visible(), (std::vector{3, 4}));

        // An eye outside the mine still sees from its own segment.
        ConsoleObject->pos.y += 1000.0_fix;
        render_view();
        EXPECT_EQ(visible().front(), 3);
    });
}

TEST_F(MineView, ObjectsAreDrawnFarToNearWithShotsOverWhatTheyTouch) {
    play(corridor(5), [] {
        test::place_ship(0);
        const int near = put_unseen(OBJ_ROBOT, 0, 1, {0, 0, -5.0_fix});
        const int far = put_unseen(OBJ_ROBOT, 0, 1, {0, 0, 5.0_fix});
        const int shot = put_unseen(OBJ_WEAPON, WEAPON_LASER_1, 2, {0, 0, 1.0_fix});
        const int target = put_unseen(OBJ_ROBOT, 0, 2);
        const int puff = put_unseen(OBJ_FIREBALL, VCLIP_AFTERBURNER_BLOB, 2, {0, 0, 2.0_fix});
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
        test::place_ship(0);
        for (int i = 0; i < 51; i++)
            put_unseen(OBJ_ROBOT, 0, 1);
        render_view();
        EXPECT_EQ(Rendered_windows[0].num_objects, 27);  // the ship is the fifty-second

        // The newest come first in a segment's list, so the robots have to displace the debris.
        for (int i = 0; i < 90; i++)
            put_unseen(OBJ_FIREBALL, VCLIP_NONE, 1);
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
        test::place_ship(0);
        object& in_line = put_robot(BOT_DRONE, 2);
        object& aside = put_robot(BOT_DRONE, 2, {0, 8.0_fix, 0});
        object& distant = put_robot(BOT_DRONE, 7);
        for (object* robot : {&in_line, &aside, &distant}) {
            robot->ctype.ai_info.danger_weapon = -1;
            ai_local(*robot) = {};
        }
        Last_fired_weapon = put_unseen(OBJ_WEAPON, WEAPON_GUIDED, 0);
        for (int i = 0; i < 4; i++) {
            render_view();
            render_set_window_info(0, *ConsoleObject, false, 0);
            robots_notice_viewer(Objects[Last_fired_weapon], 0);
            Frame_counter++;
        }
        EXPECT_EQ(in_line.ctype.ai_info.danger_weapon, Last_fired_weapon);
        EXPECT_EQ(aside.ctype.ai_info.danger_weapon, -1);
        EXPECT_EQ(Robots_target_missile, Last_fired_weapon);
        EXPECT_TRUE(aside.ctype.ai_info.MISC_FLAGS & AI_CHASES_MISSILE);
        EXPECT_EQ(ai_local(distant).player_awareness_type, AIE_NONE);
    });
}

TEST_F(MineView, ClipsPlayForwardAsTheirTimeRunsOut) {
    play(corridor(3), [] {
        test::place_ship(0);
        object& fireball = Objects[put_unseen(OBJ_FIREBALL, VCLIP_SMALL_EXPLOSION, 1)];
        vclip& clip = Vclips[VCLIP_SMALL_EXPLOSION];
        const auto picture = [&](auto&& draw) {
            OwnedCanvas canvas(320, 200);
            const CanvasScope scope(canvas);
            render_viewer_frame(0);
            gr_clear_canvas(0);
            draw();
            return test::pixels_of(canvas.bitmap);
        };
        const auto at = [&](fix left) {
            return picture([&] { vclip_draw_object(fireball, left, false, fireball.id); });
        };
        const auto frame = [&](int n) {
            return picture([&] { object_draw_bitmap(fireball, clip.frames[n]); });
        };
        const int last = clip.num_frames - 1;
        EXPECT_EQ(at(clip.play_time), frame(0));
        EXPECT_EQ(at(0), frame(last));
        EXPECT_EQ(at(-F1_0), frame(last));
        EXPECT_EQ(at(FIX_MAX), picture([] {}));
        clip.play_time = 0;
        EXPECT_EQ(at(F1_0), frame(last));
    });
}

TEST_F(MineView, NumbersOutsideTheTablesAndEndlessChainsAreSurvived) {
    play(corridor(4), [] {
        test::place_ship(0);
        side_of(1, Mine::LEFT).tmap_num = 30000;
        side_of(1, Mine::RIGHT).tmap_num2 = OVERLAY_TEXTURE_MASK;
        put_robot(BOT_DRONE, 1).rtype.pobj_info.model_num = 5000;
        put_robot(BOT_DRONE, 1).rtype.pobj_info = {.subobj_flags = -1, .tmap_override = 9999, .alt_textures = 99};

        object& hostage = Objects[put_unseen(OBJ_HOSTAGE, 0, 2)];
        hostage.render_type = RT_HOSTAGE;
        hostage.rtype.vclip_info = {.vclip_num = HOSTAGE_VCLIP, .frame_time = 0, .frame_num = -7};

        object& robot = put_robot(BOT_DRONE, 3);
        const int model_num = robot.rtype.pobj_info.model_num;
        polymodel& model = Polygon_models[model_num];
        model.rad = 0;
        model.simpler_model = static_cast<uint8_t>(model_num + 1);
        model.submodel_parents[1] = Robot_info[BOT_DRONE].gun_submodels[0] = 1;
        robot_gun_position(robot, 77);

        const int looped = put_unseen(OBJ_CLUTTER, 0, 2);
        const int16_t rest = std::exchange(Objects[looped].next, static_cast<int16_t>(looped));
        render_view();
        EXPECT_EQ(std::exchange(Objects[looped].next, rest), -1);
        render_view();
        EXPECT_EQ(side_of(1, Mine::LEFT).tmap_num, 0);
    });
}

// Draws into the middle of a larger canvas, from anywhere and at any angle.
void point_camera_at_random(int views) {
    constexpr int MARGIN = 8;
    constexpr uint8_t UNTOUCHED = SUPER_TRANSPARENT_COLOR;
    constexpr std::array SIZES{plat_size{320, 200}, plat_size{640, 480}, plat_size{59, 43}};
    std::mt19937 dice(7);
    const auto angle = [&] { return static_cast<fix_angle>(dice()); };

    for (int i = 0; i < views; i++) {
        const int segnum = static_cast<int>(dice() % Num_segments);
        test::place_ship(segnum);
        // Every other view is from the very surface of a side, or from a corner.
        const vm_vector goal = i % 4 == 0 ? Mine_vertices[Segments[segnum].verts[dice() % 8]]
                                          : side_center(segnum, static_cast<int>(dice() % 6));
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
        render_viewer_frame(0);
        Frame_counter++;

        gr_clear_canvas(UNTOUCHED);
        const test::Pixels pixels = test::pixels_of(sheet.bitmap);
        ASSERT_EQ(std::ranges::count(pixels, UNTOUCHED), std::ssize(pixels)) << "view " << i;
    }
}

TEST_F(MineView, NoCameraInTheFirstLevelDrawsOutsideItsCanvas) {
    play([] { point_camera_at_random(600); });
}

TEST_F(MineView, NoCameraInTheLargestMineDrawsOutsideItsCanvas) {
    play(largest_mine(), [] { point_camera_at_random(300); });
}

}  // namespace
