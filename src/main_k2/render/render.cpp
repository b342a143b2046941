#include "render/render.h"

#include <algorithm>

#include "data/ids.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "render/game_view.h"
#include "render/lighting.h"
#include "render/object_lists.h"
#include "weapons/shake.h"
#include "world/geometry.h"
#include "world/reactor.h"

void render_set_window_info(int window, object& viewer, bool rear_view, int user) {
    rendered_window_info& info = Rendered_windows[window];
    info.frame = Frame_counter;
    info.viewer = &viewer;
    info.rear_view = rear_view;
    info.user = user;
}

void render_viewer_frame(int window) {
    if (Demo_view_window == 0)
        newdemo_write_frame(Frame_counter, FrameTime);
    if (Demo_view_window != DEMO_VIEW_UNRECORDED)
        newdemo_write_viewer(*Viewer_object);
    dynamic_light_set_viewer(*Viewer_object);
    render_view_from(Viewer_object->pos, window);
}

bool lights_are_pulsing() {
    return Control_center_destroyed || Shake_intensity != 0;
}

fix light_pulse_rate() {
    const auto tremor = static_cast<fix>(fix_magnitude(Shake_intensity));
    return F1_0 + (tremor < F1_0 ? tremor << 4 : tremor);
}

fix light_pulse_scale(fix sine) {
    const auto soften = [](fix scale) { return (scale + 3.0_fix) / 4; };
    if (Shake_intensity != 0)
        return soften(sine);
    const fix scale = (sine + F1_0) / 2;
    return Difficulty_level == 0 ? soften(scale) : scale;
}

// A replayed view from the ship has a copy of it for a viewer, so the ship itself would be in the
// way.
bool render_hides_object(const object& obj, int window) {
    return obj.type == OBJ_PLAYER && window != 0 && demo_is_playing() &&
           std::ranges::count(Demo_extra_view_kind, VIEW_KIND_SHIP) != 0;
}

// An object that pokes into a segment drawn later must be drawn with that one, or its walls would
// paint over it.
int render_entry_for_object(const object& obj, int entry) {
    const bool stays_put =
        obj.type == OBJ_CNTRLCEN || (obj.type == OBJ_ROBOT && obj.id == ROBOT_COUNTDOWN_EXTENDER);
    if (stays_put || entry == 0)
        return entry;
    const int poked_sides = get_seg_masks(obj.pos, Visible_segment_list[entry], obj.size).side_mask;
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; sidenum++) {
        if (poked_sides >> sidenum & 1)
            entry = later_entry_through(Visible_segment_list[entry], sidenum, entry);
    }
    return entry;
}
