// A cloak takes a second: in its first half the wall's light fades, in the second the wall itself.
#include "world/cloaking_wall.h"

#include <algorithm>

#include "data/sound_numbers.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "world/saved_record.h"
#include "world/wall_pair.h"

namespace {

constexpr fix CLOAK_TIME = 1.0_fix;
constexpr fix HALF_TIME = CLOAK_TIME / 2;

using corner_lights = std::array<fix, CORNERS_PER_SIDE>;

corner_lights lights_of(const side& s) {
    return {s.uvls[0].l, s.uvls[1].l, s.uvls[2].l, s.uvls[3].l};
}

// Scales the lights saved when the change began, not the present ones, so that repeated frames do
// not multiply the dimming.
void light_side(side& s, const corner_lights& lights, fix scale) {
    for (int i = 0; i < CORNERS_PER_SIDE; i++)
        s.uvls[i].l = fix_mul(lights[i], scale);
}

void light_pair(const wall_pair& pair, const cloaking_wall& cloak, fix scale) {
    light_side(side_of(pair.segnum, pair.sidenum), cloak.front_ls, scale);
    light_side(side_of(pair.far_segnum, pair.far_sidenum), cloak.back_ls, scale);
}

void fade_pair(const wall_pair& pair, fix time_faded) {
    // At the full HALF_TIME the quotient is MAX_CLOAK_VALUE + 1, one too many, hence the cap.
    const int value = std::min(time_faded * (MAX_CLOAK_VALUE + 1) / HALF_TIME, MAX_CLOAK_VALUE);
    pair.for_both([value](wall& w) { w.cloak_value = static_cast<uint8_t>(value); });
    pair.set_type(WALL_CLOAKED);
}

void cloaking_step(const wall_pair& pair, const cloaking_wall& cloak) {
    if (cloak.time > CLOAK_TIME) {
        pair.set_type(WALL_OPEN);
        // WALL_DOOR_CLOSED is the resting state even for a wall that is now open: start_change
        // accepts a new change only from there or as a reversal.
        pair.set_state(WALL_DOOR_CLOSED);
    } else if (cloak.time > HALF_TIME) {
        // The first step of the second half finds the lights dimmed. They go back to full once,
        // because from here on the cloak value does the fading.
        if (pair.front->type != WALL_CLOAKED)
            light_pair(pair, cloak, F1_0);
        fade_pair(pair, cloak.time - HALF_TIME);
    } else {
        // At 0.125 seconds the lights stand at (0.5 - 0.125) / 0.5, or three quarters, and they
        // reach zero at half time.
        light_pair(pair, cloak, fix_div(HALF_TIME - cloak.time, HALF_TIME));
    }
}

void decloaking_step(const wall_pair& pair, const cloaking_wall& cloak) {
    // The cloak run backwards: at 0.125 seconds the wall is still faded as after 0.375 seconds of
    // fading, and from half time on it is solid and its lights rise.
    if (cloak.time <= HALF_TIME) {
        fade_pair(pair, HALF_TIME - cloak.time);
        return;
    }
    pair.set_type(WALL_CLOSED);
    // The last step may overshoot CLOAK_TIME, and without the cap the lights would end brighter
    // than they began.
    light_pair(pair, cloak, std::min(fix_div(cloak.time - HALF_TIME, HALF_TIME), F1_0));
    if (cloak.time > CLOAK_TIME)
        pair.set_state(WALL_DOOR_CLOSED);
}

void record_step(const wall_pair& pair) {
    const wall& w = *pair.front;
    // Where the opening has no back wall, the front wall's number is given twice. Only the front
    // side's lights are recorded.
    newdemo_write_cloak_wall_step(wall_number(&w), wall_number(pair.back ? pair.back : &w), w.type,
                                  w.state, w.cloak_value,
                                  lights_of(side_of(pair.segnum, pair.sidenum)));
}

cloaking_wall* find_cloak(int wall_num) {
    for (cloaking_wall& cloak : std::span(Cloaking_walls).first(Num_cloaking_walls))
        if (cloak.front_wallnum == wall_num || cloak.back_wallnum == wall_num)
            return &cloak;
    return nullptr;
}

// What differs between vanishing and appearing, so that start_change can serve both.
struct cloak_direction {
    wall_state state, opposite_state;
    wall_type end_type;
    int sound;
};

constexpr cloak_direction VANISHING{WALL_DOOR_CLOAKING, WALL_DOOR_DECLOAKING, WALL_OPEN,
                                    SOUND_WALL_CLOAKS};
constexpr cloak_direction APPEARING{WALL_DOOR_DECLOAKING, WALL_DOOR_CLOAKING, WALL_CLOSED,
                                    SOUND_WALL_DECLOAKS};

void start_change(const wall_pair& pair, const cloak_direction& direction) {
    if (demo_is_playing() || !pair.front || pair.front->type == direction.end_type)
        return;
    const bool reverse = pair.front->state == direction.opposite_state;
    // A wall already changing in the wanted direction is left to finish.
    if (!reverse && pair.front->state != WALL_DOOR_CLOSED)
        return;

    // A reversal keeps the lights saved at the start: the side's own may be dimmed by now.
    if (cloaking_wall* cloak = reverse ? find_cloak(wall_number(pair.front)) : nullptr) {
        // A cloak turned back at 0.3 seconds resumes as a decloak at 0.7. Both put the lights at
        // 0.4, so nothing jumps.
        cloak->time = CLOAK_TIME - cloak->time;
    } else if (Num_cloaking_walls < MAX_CLOAKING_WALLS) {
        Cloaking_walls[Num_cloaking_walls++] = {
            wall_number(pair.front), wall_number(pair.back),
            lights_of(side_of(pair.segnum, pair.sidenum)),
            lights_of(side_of(pair.far_segnum, pair.far_sidenum)), 0};
    } else {
        // With the list full, the wall takes its final type at once, with no fading and no sound.
        pair.set_type(direction.end_type);
        return;
    }
    pair.set_state(direction.state);
    pair.play_sound(direction.sound);
}

// Serves both reading and writing, so the order and widths here are the saved format: 40 bytes for
// each record.
void cloaking_wall_fields(ByteStream& io, cloaking_wall& cloak) {
    io.i16(cloak.front_wallnum);
    io.i16(cloak.back_wallnum);
    for (fix& light : cloak.front_ls)
        io.i32(light);
    for (fix& light : cloak.back_ls)
        io.i32(light);
    io.i32(cloak.time);
}

// A back wall of -1 is accepted for an opening with a wall on one side only. A time past
// CLOAK_TIME is refused, because cloaking_walls_frame removes such an entry in the same frame.
bool cloak_fits_level(const cloaking_wall& cloak) {
    return index_in_range(cloak.front_wallnum, Num_walls) &&
           (cloak.back_wallnum == -1 || index_in_range(cloak.back_wallnum, Num_walls)) &&
           cloak.time >= 0 && cloak.time <= CLOAK_TIME;
}

}  // namespace

void wall_start_cloak(int segnum, int sidenum) {
    start_change(wall_pair_at(segnum, sidenum), VANISHING);
}

void wall_start_decloak(int segnum, int sidenum) {
    start_change(wall_pair_at(segnum, sidenum), APPEARING);
}

void cloaking_walls_frame() {
    for (int i = 0; i < Num_cloaking_walls; i++) {
        cloaking_wall& cloak = Cloaking_walls[i];
        const wall_pair pair = wall_pair_of(cloak.front_wallnum);
        // Read before the step, which may itself set the state to closed. An entry without a front
        // wall counts as closed and is passed over.
        const wall_state state = pair.front ? pair.front->state : WALL_DOOR_CLOSED;
        if (state != WALL_DOOR_CLOAKING && state != WALL_DOOR_DECLOAKING)
            continue;

        cloak.time += FrameTime;
        if (state == WALL_DOOR_CLOAKING)
            cloaking_step(pair, cloak);
        else
            decloaking_step(pair, cloak);
        record_step(pair);

        // The same test as in the two steps, so an entry leaves the list in the frame in which its
        // wall comes to rest.
        if (cloak.time > CLOAK_TIME) {
            std::shift_left(Cloaking_walls.begin() + i, Cloaking_walls.begin() + Num_cloaking_walls,
                            1);
            Num_cloaking_walls--;
        }
    }
}

void cloaking_wall_read_saved(cloaking_wall& w, ByteReader& in) {
    read_checked_record(in, w, cloaking_wall_fields, cloak_fits_level);
}

void cloaking_wall_write_saved(const cloaking_wall& w, ByteWriter& out) {
    write_record(out, w, cloaking_wall_fields);
}
