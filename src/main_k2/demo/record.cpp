/*
 * Turns game events into demo records: each writer narrows its arguments to the recorded widths
 * and hands them to demo_write_event. The order and width of the fields must match what replay.cpp
 * reads. Two bit sets remember which views and objects are already written, and they hold until
 * demo_forget_recorded_views clears them.
 */
#include "demo/record.h"

#include <bitset>

#include "demo/recorder.h"
#include "world/wall.h"

namespace {

// Codes are 16 * window + kind, so windows 0 and 1 reach at most 31. DEMO_VIEW_UNRECORDED, 255,
// falls outside and is skipped.
constexpr int WINDOW_CODES = 32;
// In 16.16 fixed point a full charge of 1.0 is 65536, and 65536 >> 9 = 128 fits in a byte.
constexpr int CHARGE_SHIFT = 9;
constexpr int LIGHT_SHIFT = 8;

// Up to three views are drawn in a frame, but playback must get each object only once.
std::bitset<MAX_OBJECTS> Objects_recorded;
std::bitset<WINDOW_CODES> Windows_recorded;

}  // namespace

void demo_forget_recorded_views() {
    Objects_recorded.reset();
    Windows_recorded.reset();
}

// A recording can begin with doors open and walls gone.
void demo_write_first_level_extras(ByteStream& out) {
    // The count goes first, because playback needs it to know how many wall records follow.
    demo_put(out, Num_walls);
    for (const wall& w : std::span(Walls).first(Num_walls)) {
        const side& face = side_of(w.segnum, w.sidenum);
        for (const int field : {int{w.type}, int{w.flags}, int{w.state}})
            demo_put(out, as_byte(field));
        demo_put(out, face.tmap_num);
        demo_put(out, as_short(face.tmap_num2));
    }
}

void newdemo_write_viewer(const object& viewer) {
    // The range test must come before the bit set is indexed, since its operator[] does not check
    // bounds.
    if (!demo_is_recording() || Demo_view_window >= WINDOW_CODES ||
        Windows_recorded[Demo_view_window])
        return;
    Windows_recorded.set(Demo_view_window);
    // Marks the viewer as written, so newdemo_write_object_drawn does not store it a second time.
    Objects_recorded.set(object_number(viewer));
    demo_write_event(ND_EVENT_VIEWER, as_byte(Demo_view_window), viewer);
}

void newdemo_write_object_drawn(const object& obj) {
    if (!demo_is_recording() || Objects_recorded[object_number(obj)])
        return;
    Objects_recorded.set(object_number(obj));
    demo_write_event(ND_EVENT_OBJECT_DRAWN, obj);
}

void newdemo_write_trigger_fired(int segnum, int sidenum, int objnum, bool shot) {
    demo_write_event(ND_EVENT_TRIGGER_FIRED, segnum, sidenum, objnum, int{shot});
}

void newdemo_write_afterburner_charge(fix old_charge, fix charge) {
    demo_write_event(ND_EVENT_AFTERBURNER_CHARGE, as_byte(old_charge >> CHARGE_SHIFT),
                     as_byte(charge >> CHARGE_SHIFT));
}

void newdemo_write_cloak_wall_step(int front_wall, int back_wall, int type, int state,
                                   int cloak_value, const std::array<fix, 4>& lights) {
    const auto light = [&](int corner) { return as_short(lights[corner] >> LIGHT_SHIFT); };
    demo_write_event(ND_EVENT_CLOAK_WALL_STEP, as_byte(front_wall), as_byte(back_wall),
                     as_byte(type), as_byte(state), as_byte(cloak_value), light(0), light(1),
                     light(2), light(3));
}

void newdemo_write_cockpit_mode(int mode) {
    demo_write_event(ND_EVENT_COCKPIT_MODE, mode);
}

void newdemo_write_guided_start() {
    demo_write_event(ND_EVENT_GUIDED_START);
}

void newdemo_write_guided_end() {
    demo_write_event(ND_EVENT_GUIDED_END);
}

void newdemo_write_secret_thingy(bool secret_level_destroyed) {
    demo_write_event(ND_EVENT_SECRET_THINGY, int{secret_level_destroyed});
}

void newdemo_write_object_sound_on(int sound, int objnum, fix max_volume, fix max_distance,
                                   int loop_start, int loop_end) {
    // Stores the signature instead of the slot number, and playback looks the object up by it.
    demo_write_event(ND_EVENT_OBJECT_SOUND_ON, sound, Objects[objnum].signature, max_volume,
                     max_distance, loop_start, loop_end);
}

void newdemo_write_object_sound_off(int objnum) {
    demo_write_event(ND_EVENT_OBJECT_SOUND_OFF, Objects[objnum].signature);
}
