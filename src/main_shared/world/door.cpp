/*
 * Moves doors through their opening and closing animations. door_open or door_start_moving claims
 * a record among the first Num_open_doors entries of Active_doors, and the caller then steps it
 * each frame by its index until it comes to rest and leaves the table. The record's time selects
 * the animation frame, while the state and flags of the walls show how far the door has got. The
 * last functions carry a record to and from a saved game.
 */
#include "world/door.h"

#include <algorithm>

#include "demo/record.h"
#include "flow/clock.h"
#include "world/geometry.h"
#include "world/saved_record.h"
#include "world/world_rules.h"

namespace {

std::span<active_door> moving_doors() {
    return std::span(Active_doors).first(Num_open_doors);
}

// Matches either face of either part, so a linked door is found from any of its walls. The pointer
// holds only until a record is removed, as later records then move down.
active_door* find_active_door(int wall_num) {
    for (active_door& door : moving_doors())
        for (int part = 0; part < door.n_parts; part++)
            if (door.front_wallnum[part] == wall_num || door.back_wallnum[part] == wall_num)
                return &door;
    return nullptr;
}

// The door's own record, turned round, or a new one; null when the table is full.
active_door* claim_active_door(const wall_pair& pair, bool reverse) {
    if (active_door* door = reverse ? find_active_door(wall_number(pair.front)) : nullptr) {
        const fix play_time = pair.clip() ? pair.clip()->play_time : 0;
        // Mirrors the elapsed time so that the picture carries on from where it was: with a play
        // time of 1.0, a door that has opened for 0.3 starts closing at 0.7. One that has run
        // longer than its play time starts at 0.
        door->time = std::max(play_time - door->time, 0);
        return door;
    }
    if (Num_open_doors == MAX_DOORS)
        return nullptr;
    // Cleared, because the slot may still hold the values of a door that has left.
    return &(Active_doors[Num_open_doors++] = {});
}

void add_part(active_door& door, const wall_pair& pair, wall_state state) {
    if (!pair.front)
        return;
    pair.set_state(state);
    door.front_wallnum[door.n_parts] = wall_number(pair.front);
    door.back_wallnum[door.n_parts] = wall_number(pair.back);
    door.n_parts++;
}

void for_each_part(const active_door& door, auto&& step) {
    for (int part = 0; part < door.n_parts; part++)
        step(wall_pair_of(door.front_wallnum[part]));
}

// How far an animation has got. One without frames, or without time for them, is over at once.
struct clip_progress {
    int frames = 0;
    int passed = 0;
};

clip_progress advance_part(active_door& door, const wall_pair& pair) {
    door.time += FrameTime;
    const wall_clip* clip = pair.clip();
    // With fewer raw time units than frames, the time per frame would round to zero and the
    // division below would fail.
    if (!clip || clip->play_time < clip->num_frames)
        return {};
    // A play time of 1.0 over 10 frames is 6553 raw units a frame, so at time 0.5 (32768) 5 frames
    // have passed.
    return {clip->num_frames, std::max(door.time, 0) / (clip->play_time / clip->num_frames)};
}

void rest_part_open(const wall_pair& pair, wall_state state) {
    pair.show_last_frame();
    pair.set_flag(WALL_DOOR_OPENED);
    pair.set_state(state);
}

void rest_part_closed(const wall_pair& pair) {
    pair.set_state(WALL_DOOR_CLOSED);
    pair.clear_flag(WALL_DOOR_OPENED);
    pair.show_frame(0);
}

bool side_is_obstructed(int segnum, int sidenum) {
    for (int objnum = Segments[segnum].objects; objnum != -1; objnum = Objects[objnum].next) {
        const object& obj = Objects[objnum];
        if (!SHOTS_HOLD_DOORS_OPEN && (obj.type == OBJ_WEAPON || obj.type == OBJ_FIREBALL))
            continue;
        // Asks whether the object's sphere pokes through this side. Objects of size 0 never block.
        if (obj.size != 0 && (get_seg_masks(obj.pos, segnum, obj.size).side_mask >> sidenum & 1))
            return true;
    }
    return false;
}

bool door_fits_level(const active_door& door) {
    if (door.n_parts != 1 && door.n_parts != 2)
        return false;
    for (int part = 0; part < door.n_parts; part++)
        if (!index_in_range(door.front_wallnum[part], Num_walls) ||
            !index_in_range(door.back_wallnum[part] + 1, Num_walls + 1))
            return false;
    return true;
}

}  // namespace

void door_start_moving(const wall_pair& pair, wall_state direction, bool reverse) {
    active_door* door = claim_active_door(pair, reverse);
    if (!door)
        return;
    // A record that is being turned round still lists its parts, which would otherwise be added
    // twice.
    door->n_parts = 0;
    add_part(*door, pair, direction);
    newdemo_write_door_opens(pair.segnum, pair.sidenum);
    if (pair.front->linked_wall != -1)
        add_part(*door, wall_pair_of(pair.front->linked_wall), direction);
    if (!demo_is_playing() && pair.clip())
        pair.play_sound(pair.clip()->open_sound);
}

void door_open(int segnum, int sidenum) {
    const wall_pair pair = wall_pair_at(segnum, sidenum);
    if (!pair.front)
        return;
    const wall_state state = pair.front->state;
    // A door that is closing is turned round in its own record; one already opening, waiting or
    // open is left alone.
    if (state != WALL_DOOR_OPENING && state != WALL_DOOR_WAITING && state != WALL_DOOR_OPEN)
        door_start_moving(pair, WALL_DOOR_OPENING, state == WALL_DOOR_CLOSING);
}

// Both sides are checked, because an object listed in either segment can stand in the doorway.
bool doorway_is_free(const wall_pair& pair) {
    return !side_is_obstructed(pair.segnum, pair.sidenum) &&
           !side_is_obstructed(pair.far_segnum, pair.far_sidenum);
}

// Later doors move down one place, so a forward loop must look at the same index again, and
// references into the table no longer name the same door.
void active_door_remove(int index) {
    std::shift_left(Active_doors.begin() + index, Active_doors.begin() + Num_open_doors, 1);
    Num_open_doors--;
}

// Every part adds the frame's time, so a two-part door moves twice as fast.
void door_step_open(int index) {
    active_door& door = Active_doors[index];
    bool open_for_good = false;
    for_each_part(door, [&](const wall_pair& pair) {
        pair.release_stuck_objects();
        const auto [frames, frame] = advance_part(door, pair);
        if (frame < frames)
            pair.show_frame(frame);
        // The doorway counts as open only past the middle: with 10 frames, from frame 6 on.
        if (frame > frames / 2)
            pair.set_flag(WALL_DOOR_OPENED);
        if (frame < frames - 1)
            return;
        // An automatic door keeps its record while it waits. Others leave the table, but only
        // after the loop, which still reads the record.
        if (pair.front && (pair.front->flags & WALL_DOOR_AUTO))
            rest_part_open(pair, WALL_DOOR_WAITING);
        else
            open_for_good = true;
    });
    if (!open_for_good)
        return;
    constexpr wall_state state = DOORS_HAVE_OPEN_STATE ? WALL_DOOR_OPEN : WALL_DOOR_OPENING;
    // One finished part is enough to bring both to rest.
    for_each_part(door, [](const wall_pair& pair) { rest_part_open(pair, state); });
    active_door_remove(index);
}

void door_step_close(int index) {
    active_door& door = Active_doors[index];
    for (int part = 0; part < door.n_parts; part++) {
        const wall_pair pair = wall_pair_of(door.front_wallnum[part]);
        if (!pair.front)
            return;
        // Only the first part at time 0 plays the sound, so it is heard once, and a door turned
        // round halfway stays silent.
        if (part == 0 && door.time == 0 && !demo_is_playing() && pair.clip())
            pair.play_sound(pair.clip()->close_sound);

        const auto [frames, passed] = advance_part(door, pair);
        // Counts backwards: with 10 frames and 3 passed, frame 6 shows. Without frames this is -1,
        // which closes the door at once.
        const int frame = frames - passed - 1;
        if (frame <= 0) {
            for_each_part(door, rest_part_closed);
            active_door_remove(index);
            // The slot may now hold another door, so the loop must not go on.
            return;
        }
        if (frame < frames / 2)
            pair.clear_flag(WALL_DOOR_OPENED);
        pair.show_frame(frame);
        pair.set_state(WALL_DOOR_CLOSING);
    }
}

// Reading and writing share this list, so its order and widths are the saved layout.
void active_door_fields(ByteStream& io, active_door& door) {
    io.i32(door.n_parts);
    for (int16_t& wall_num : door.front_wallnum)
        io.i16(wall_num);
    for (int16_t& wall_num : door.back_wallnum)
        io.i16(wall_num);
    io.i32(door.time);
}

void active_door_read_saved(active_door& door, ByteReader& in) {
    read_checked_record(in, door, active_door_fields, door_fits_level);
}

void active_door_write_saved(const active_door& door, ByteWriter& out) {
    write_record(out, door, active_door_fields);
}
