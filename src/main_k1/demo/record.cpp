#include "demo/record.h"

#include "demo/recorder.h"

// There is one view a frame, and a recording begins with the level's own walls.
void demo_forget_recorded_views() {}
void demo_write_first_level_extras(ByteStream&) {}

void newdemo_write_viewer(const object& viewer) {
    demo_write_event(ND_EVENT_VIEWER, viewer);
}

void newdemo_write_object_drawn(const object& obj) {
    demo_write_event(ND_EVENT_OBJECT_DRAWN, obj);
}
