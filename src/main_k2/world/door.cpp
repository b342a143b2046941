/*
 * Moves the active doors on by one frame and closes doors on request. Each record in Active_doors
 * finds its wall pair through its first front wall, and the state of that wall picks the step.
 * Doors at rest, open or closed, lose their record.
 */
#include "world/door.h"

#include "flow/clock.h"
#include "sound/digi.h"
#include "world/cloaking_wall.h"

namespace {

void door_step_wait(active_door& door, const wall_pair& pair) {
    door.time += FrameTime;
    pair.set_flag(WALL_DOOR_OPENED);
    // The time keeps running while something stands in the doorway, so an overdue door begins to
    // close in the first frame that finds it free.
    if (door.time > DOOR_WAIT_TIME && doorway_is_free(pair)) {
        pair.set_state(WALL_DOOR_CLOSING);
        door.time = 0;
    }
}

void door_frame(int index) {
    active_door& door = Active_doors[index];
    const wall& w = Walls[door.front_wallnum[0]];
    const wall_pair pair = wall_pair_at(w.segnum, w.sidenum);
    switch (w.state) {
    case WALL_DOOR_OPENING:
        door_step_open(index);
        break;
    case WALL_DOOR_WAITING:
        door_step_wait(door, pair);
        break;
    case WALL_DOOR_CLOSING:
        // An automatic door that meets an obstacle opens again; its sounds are cut first so that
        // they do not overlap the opening.
        if ((w.flags & WALL_DOOR_AUTO) && !doorway_is_free(pair)) {
            digi_unlink_side_sounds(w.segnum, w.sidenum, SOUND_NONE);
            door_open(w.segnum, w.sidenum);
        } else {
            door_step_close(index);
        }
        break;
    case WALL_DOOR_CLOSED:
    case WALL_DOOR_OPEN:
        active_door_remove(index);
        break;
    default:
        break;
    }
}

}  // namespace

void door_close(int segnum, int sidenum) {
    const wall_pair pair = wall_pair_at(segnum, sidenum);
    if (!pair.front)
        return;
    const wall_state state = pair.front->state;
    // A waiting door is left to its own timer.
    if ((state == WALL_DOOR_OPENING || state == WALL_DOOR_OPEN) && doorway_is_free(pair))
        door_start_moving(pair, WALL_DOOR_CLOSING, state == WALL_DOOR_OPENING);
}

// A record that moves down into a finished one's place has its turn in the next frame.
void walls_frame_update() {
    for (int i = 0; i < Num_open_doors; i++)
        door_frame(i);
    cloaking_walls_frame();
}
