#include "game/k2/pictures.h"

#include <numeric>

#include "2d/screen.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "misc/scoped_value.h"
#include "render/game_view.h"
#include "render/render.h"
#include "world/geometry.h"

namespace test {

void use_screen(int row, cockpit_mode mode) {
    screen_mode_set(row);
    Cockpit_mode = mode;
    Rear_view = mode == CM_REAR_VIEW;
    cockpit_request_reinit();
    wait_game_frames(3);
}

Pixels pixels_of(const gr_bitmap& bitmap) {
    Pixels pixels;
    for (int y = 0; y < bitmap.bm_h; y++)
        pixels.insert(pixels.end(), bitmap.row(y).begin(), bitmap.row(y).end());
    return pixels;
}

int count_differences(const Pixels& a, const Pixels& b) {
    EXPECT_EQ(a.size(), b.size());
    return std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus(), std::not_equal_to());
}

Pixels render_view(int w, int h) {
    OwnedCanvas canvas(w, h);
    const CanvasScope scope(canvas);
    for (int i = 0; i < 2; i++, Frame_counter++)
        render_viewer_frame(0);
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
    const vm_matrix facing_the_start = vm_vector_to_matrix({0, 0, -F1_0});
    object& robot = Objects.at(object_create(OBJ_ROBOT, type, segnum, segment_center(segnum) + offset,
                                             &facing_the_start, Polygon_models[model].rad, CT_NONE,
                                             MT_NONE, RT_POLYOBJ));
    robot.rtype.pobj_info.model_num = model;
    robot.rtype.pobj_info.tmap_override = -1;
    return robot;
}

}  // namespace test
