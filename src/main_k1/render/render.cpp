/*
 * Draws what the viewer sees, either the exit flight or the mine with its demo records, and
 * answers questions about pulsing lights, object order and object shine. It also draws a single
 * model off screen and copies the finished picture to the current canvas.
 */
#include "render/render.h"

#include "2d/blit.h"
#include "2d/draw.h"
#include "3d/view.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/endlevel.h"
#include "flow/game.h"
#include "render/lighting.h"
#include "render/model_draw.h"
#include "render/model_objects.h"
#include "render/object_draw.h"
#include "render/object_lists.h"
#include "world/geometry.h"
#include "world/reactor.h"

void render_viewer_frame() {
    if (Endlevel_sequence) {
        endlevel_render();
    } else {
        // The demo records carry the counter of the frame about to be drawn, so they are written
        // before it is raised.
        newdemo_write_frame(Frame_counter, FrameTime);
        newdemo_write_viewer(*Viewer_object);
        render_view_from(Viewer_object->pos, 0);
    }
    // Raised on the exit flight too; the lighting uses its lowest bit to choose which vertices to
    // relight.
    Frame_counter++;
}

// The exit flight stops the pulse, not the scaling: it holds the pulse at full light.
bool lights_are_pulsing() {
    return Control_center_destroyed;
}

fix light_pulse_rate() {
    return F1_0;
}

// Maps a sine of -1.0 to 1.0 onto 0 to 1.0, so a sine of 0 gives half light.
fix light_pulse_scale(fix sine) {
    return (sine + F1_0) / 2;
}

bool render_hides_object(const object&, int) {
    return false;
}

// With the nearest listed segment that it reaches into, whose walls would else paint over it.
int render_entry_for_object(const object& obj, int entry) {
    if (obj.type == OBJ_CNTRLCEN)
        return entry;
    // Each pass tests the sides of the segment at the entry reached so far, so an object that
    // spans several segments can move more than once. It ends when a pass changes nothing or the
    // entry is 0.
    for (int before = -1; entry != before && entry != 0;) {
        before = entry;
        const int poked_sides =
            get_seg_masks(obj.pos, Visible_segment_list[entry], obj.size).side_mask;
        for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
            if (poked_sides >> sidenum & 1)
                entry = later_entry_through(obj.segnum, sidenum, entry);
        }
    }
    return entry;
}

model_shine object_shine(const object& obj) {
    return {object_light_value(obj), {engine_glow(obj)}};
}

fix weapon_vclip_time(const object& weapon, fix play_time) {
    return vclip_wrap_time(weapon.lifeleft, play_time);
}

void draw_model_picture(int model_num, const vm_angles& angles) {
    constexpr fix USUAL_DISTANCE = 6.0_fix;
    constexpr fix USUAL_RADIUS = 2.5_fix;
    constexpr fix ZOOM = 0x9000;
    if (!model_exists(model_num))
        return;
    const fix radius = Polygon_models[model_num].rad;
    // The distance grows with the radius, so models of different size fill the picture alike: a
    // radius of 5.0 is seen from 12.0. A zero radius would put the model at the eye, hence the
    // fixed distance.
    const fix distance =
        radius == 0 ? USUAL_DISTANCE : fix_mul_div(radius, USUAL_DISTANCE, USUAL_RADIUS);

    // Sized from the current canvas, so it must be made before the scope below switches to it.
    OwnedCanvas picture = gr_create_canvas(gr_current_canvas->width(), gr_current_canvas->height());
    {
        const CanvasScope off_screen(picture);
        gr_clear_canvas(gr_closest_color(0, 0, 0));
        r3d_start_frame();
        r3d_set_view({}, vm_identity_matrix, ZOOM);
        draw_polymodel({0, 0, distance}, vm_angles_to_matrix(angles), {}, model_num, 0, {});
        r3d_end_frame();
    }
    gr_draw_bitmap(0, 0, picture.bitmap);
}
