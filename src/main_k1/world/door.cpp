// What doors, and the flares stuck in them, do in each frame.
#include "world/door.h"

#include "flow/clock.h"
#include "world/stuck_objects.h"

namespace {

// Something in the doorway holds an automatic door where it is.
bool door_is_held(const wall& w) {
    return (w.flags & WALL_DOOR_AUTO) && !doorway_is_free(wall_pair_at(w.segnum, w.sidenum));
}

// The door's other walls follow with the first closing step.
void door_step_wait(active_door& door, wall& w) {
    door.time += FrameTime;
    if (door.time > DOOR_WAIT_TIME) {
        w.state = WALL_DOOR_CLOSING;
        door.time = 0;
    }
}

}  // namespace

void walls_frame_update() {
    for (int i = 0; i < Num_open_doors; i++) {
        wall& w = Walls[Active_doors[i].front_wallnum[0]];
        if (w.state == WALL_DOOR_OPENING)
            door_step_open(i);
        else if (w.state == WALL_DOOR_WAITING)
            door_step_wait(Active_doors[i], w);
        else if (w.state == WALL_DOOR_CLOSING && !door_is_held(w))
            door_step_close(i);
    }
}

// One slot a frame. Whatever sticks in wall 0 is forgotten, and lives out its time.
void stuck_objects_age() {
    stuck_object& slot = Stuck_objects[static_cast<unsigned>(Frame_counter) % MAX_STUCK_OBJECTS];
    if (slot.in_use() && (slot.wallnum == 0 || slot.object_is_gone()))
        stuck_object_free(slot, false);
}
