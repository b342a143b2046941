/*
 * Draws views and whole frames for scripts, and turns them into plain lists of palette indices
 * that can be compared, counted or summed. The rest sets the scene: it places objects, changes the
 * cockpit and lets time pass. FrameTime decides whether a frame moves the HUD on, so
 * draw_still_frame holds it at 0 while draw_for sets a step.
 */
#include "game/pictures.h"

#include <filesystem>
#include <numeric>

#include "2d/palette.h"
#include "2d/screen.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "misc/scoped_value.h"
#include "render/game_view.h"
#include "render/object_lists.h"
#include "render/portals.h"
#include "world/geometry.h"

namespace test {

Pixels pixels_of(const gr_bitmap& bitmap) {
    Pixels pixels;
    for (int y = 0; y < bitmap.bm_h; y++)
        pixels.insert(pixels.end(), bitmap.row(y).begin(), bitmap.row(y).end());
    return pixels;
}

int count_differences(const Pixels& a, const Pixels& b) {
    EXPECT_EQ(a.size(), b.size());
    // Adds one for each unequal pair: {1, 2, 3} and {1, 5, 3} give 1. It runs over the length of
    // `a`, so `b` must not be shorter.
    return std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus(), std::not_equal_to());
}

Pixels render_view(int w, int h) {
    OwnedCanvas canvas(w, h);
    const CanvasScope scope(canvas);
    draw_view();
    draw_view();
    return pixels_of(canvas.bitmap);
}

Pixels draw_still_frame() {
    const ScopedValue no_time(FrameTime, 0);
    draw_game_frame();
    draw_game_frame();
    return pixels_of(gr_current_screen.canvas.bitmap);
}

object& put_robot(int type, int segnum, const vm_vector& offset) {
    const int model = Robot_info[type].model_num;
    // The robot looks along negative z.
    const vm_matrix facing_the_start = vm_vector_to_matrix({0, 0, -F1_0});
    object& robot = Objects.at(
        object_create(OBJ_ROBOT, type, segnum, segment_center(segnum) + offset, &facing_the_start,
                      Polygon_models[model].rad, CT_NONE, MT_NONE, RT_POLYOBJ));
    robot.rtype.pobj_info.model_num = model;
    robot.rtype.pobj_info.tmap_override = -1;
    return robot;
}

int brightness(const Pixels& pixels) {
    int sum = 0;
    // A pixel is an index to three palette bytes: colour 5 adds entries 15, 16 and 17.
    for (const int color : pixels)
        sum += gr_game_palette[3 * color] + gr_game_palette[3 * color + 1] +
               gr_game_palette[3 * color + 2];
    return sum;
}

void draw_for(fix seconds) {
    // Steps of 1/32 second make 24 frames of 0.75 seconds. FrameTime keeps this value afterwards.
    FrameTime = F1_0 / 32;
    for (fix time = 0; time < seconds; time += FrameTime)
        draw_game_frame();
}

plat_rect view_rect() {
    const gr_bitmap& view = Game_view_canvas.bitmap;
    return {view.bm_x, view.bm_y, view.bm_w, view.bm_h};
}

Pixels screen_pixels() {
    return pixels_of(gr_current_screen.canvas.bitmap);
}

std::vector<int> drawn_with(int segnum) {
    // Segment_list_position belongs to the last view, so a view must have been drawn before.
    const auto objects = objects_drawn_with(Segment_list_position[segnum]);
    return {objects.begin(), objects.end()};
}

int put_unseen(object_type type, int id, int segnum, const vm_vector& offset) {
    return object_create(type, id, segnum, segment_center(segnum) + offset, nullptr, 3.0_fix,
                         CT_NONE, MT_NONE, RT_NONE);
}

void use_cockpit(cockpit_mode mode) {
    Cockpit_mode = mode;
    // Rear_view has to agree with the mode, so both are set before the cockpit is asked to start
    // again.
    Rear_view = mode == CM_REAR_VIEW;
    cockpit_request_reinit();
    // The frames that go by here draw the new mode before the script continues.
    wait_game_frames(3);
}

void expect_picture(const std::string& name, uint64_t hash) {
    // Without this the current frame could still show an earlier state.
    draw_still_frame();
    const Frame frame = current_frame();
    if (frame.hash() == hash)
        return;
    // The name is part of the path, so pictures need different names to be kept side by side.
    const auto path = std::filesystem::temp_directory_path() / ("vorlune-picture-" + name + ".ppm");
    frame.save(path.string());
    ADD_FAILURE() << path << " has the hash 0x" << std::hex << frame.hash();
}

}  // namespace test
