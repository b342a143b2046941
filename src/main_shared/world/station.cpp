/*
 * Keeps the tables of stations and robot makers and runs them frame by frame. stations_reset
 * empties the tables, and station_create marks a segment and appends its entries. The segment
 * stores the index of its station and of its maker, and a maker stores the index of its station,
 * so entries must keep their places. Each frame stations_frame_update refills energy or passes
 * control to the maker and reactor code, while station_give_energy works out what a ship gains.
 */
#include "world/station.h"

#include <algorithm>

#include "flow/clock.h"
#include "misc/error.h"
#include "world/contact.h"
#include "world/geometry.h"
#include "world/reactor.h"
#include "world/saved_record.h"
#include "world/world_rules.h"

namespace {

constexpr fix Station_give_rate = 25.0_fix;   // per second
constexpr fix Station_refill_rate = 1.0_fix;  // per second

int Station_last_segment = -1;  // where the ship last asked for energy
fix Station_sound_time;

// A true result also restarts the gap, so ask only when the sound will be played. A clock that has
// gone back behind the stored time resets it to 0; otherwise the sound would stay silent until the
// clock caught up.
bool refuel_sound_is_due() {
    if (Game_clock < Station_sound_time)
        Station_sound_time = 0;
    if (REFUEL_SOUND_GAP != 0 && Game_clock <= Station_sound_time + REFUEL_SOUND_GAP)
        return false;
    Station_sound_time = Game_clock;
    return true;
}

// Does not check for room: station_create does that first. A station starts full.
void add_station(int segnum, segment_special type, fix capacity) {
    segment_data(segnum).value = static_cast<int16_t>(Num_fuelcenters);
    Stations[Num_fuelcenters++] = {.type = type,
                                   .segnum = segnum,
                                   .flag = 0,
                                   .enabled = 0,
                                   .lives = 0,
                                   .capacity = capacity,
                                   .max_capacity = capacity,
                                   .timer = STATION_TIMER_UNSTARTED,
                                   .disable_time = 0,
                                   .centre = segment_center(segnum)};
}

// For the station that is added next.
void add_robot_maker(int segnum) {
    segment_data(segnum).matcen_num = static_cast<int8_t>(Num_robot_centers);
    Robot_makers[Num_robot_centers++] = {.robot_flags = {},
                                         .hit_points = 500.0_fix,
                                         .interval = 5.0_fix,
                                         .segnum = static_cast<int16_t>(segnum),
                                         .fuelcen_num = static_cast<int16_t>(Num_fuelcenters)};
}

void station_fields(ByteStream& io, station& s) {
    int type = s.type;
    io.i32(type);
    // Checked while still an int, because the cast keeps only eight bits: 257 would turn into 1, a
    // valid type.
    if (!index_in_range(type, SEGMENT_IS_ROBOTMAKER + 1))
        io.fail();
    s.type = static_cast<segment_special>(type);
    io.i32(s.segnum);
    io.u8(s.flag);
    io.u8(s.enabled);
    io.u8(s.lives);
    // Fills the three single bytes up to four.
    io.pad(1);
    io.i32(s.capacity);
    io.i32(s.max_capacity);
    io.i32(s.timer);
    io.i32(s.disable_time);
    io.vector(s.centre);
}

bool station_fits_level(const station& s) {
    return segment_exists(s.segnum);
}

// Compares with the current Num_fuelcenters, so the station count must be set before makers are
// read.
bool robot_maker_fits_level(const robot_maker& maker) {
    return segment_exists(maker.segnum) && index_in_range(maker.fuelcen_num, Num_fuelcenters);
}

}  // namespace

void stations_reset() {
    Num_fuelcenters = 0;
    Num_robot_centers = 0;
    // Goes through the whole array, not just up to Highest_segment_index, so no mark is left in
    // segments beyond the present mine.
    for (segment_extra& extra : Segment_extras)
        extra.special = SEGMENT_IS_NOTHING;
    if constexpr (NEW_MINE_ENDS_COUNTDOWN)
        Control_center_destroyed = false;
}

bool station_create(int segnum, segment_special type) {
    if (type > LAST_SEGMENT_SPECIAL)
        fatal_error("Invalid station type %d in fuelcen\n", type);
    segment_data(segnum).special = type;
    if (!segment_has_station(type))
        return true;

    const bool makes_robots = type == SEGMENT_IS_ROBOTMAKER;
    // Both tables are checked before either is touched, so a full one cannot leave a maker without
    // its station.
    if (Num_fuelcenters == MAX_NUM_FUELCENS ||
        (makes_robots && Num_robot_centers == MAX_ROBOT_CENTERS))
        return false;
    // The maker must come first, as it takes Num_fuelcenters for its station's index. With 4
    // stations present it stores 4, and add_station then fills Stations[4].
    if (makes_robots)
        add_robot_maker(segnum);
    // A maker's capacity counts robots, not energy.
    add_station(segnum, type,
                makes_robots ? fix_from_int(robots_per_activation()) : Station_capacity);
    return true;
}

void stations_frame_update() {
    const fix refill = fix_mul(FrameTime, Station_refill_rate);
    for (int i = 0; i < Num_fuelcenters; i++) {
        station& s = Stations[i];
        if (s.type == SEGMENT_IS_ROBOTMAKER) {
            if (!(Game_suspended & SUSPEND_ROBOTS))
                robot_maker_frame(s);
        } else if (s.type == SEGMENT_IS_REACTOR) {
            if constexpr (REACTOR_STATION_COUNTS_DOWN)
                reactor_countdown_frame(s);
        } else if (s.max_capacity > 0 && s.segnum != Station_last_segment) {
            // At 1 unit per second an empty centre of 100 takes 100 seconds to fill. The one in
            // the segment last passed to station_give_energy waits.
            s.capacity = std::min(s.capacity + refill, s.max_capacity);
        }
    }
}

fix station_give_energy(int segnum, fix room) {
    // Stored before the early returns, so that a call for another segment lets the previous centre
    // refill.
    Station_last_segment = segnum;
    if (segnum < 0 || segment_data(segnum).special != SEGMENT_IS_FUEL)
        return 0;
    // Comes before the test of `room`, so a ship that is already full counts as well.
    if constexpr (GUIDE_WATCHES_PLAYER)
        energy_centre_reached();
    if (room <= 0)
        return 0;
    if (refuel_sound_is_due()) {
        digi_play_sound_2d(SOUND_REFUEL, 0.5_fix);
        if (game_is(GM_MULTI))
            multi_send_player_sound(SOUND_REFUEL, 0.5_fix);
    }
    // A frame of 0.04 seconds gives 1 unit, or 0.3 if that is all the room left.
    return std::min(fix_mul(FrameTime, Station_give_rate), room);
}

void station_read_saved(station& s, ByteReader& in) {
    read_checked_record(in, s, station_fields, station_fits_level);
}

void station_write_saved(const station& s, ByteWriter& out) {
    write_record(out, s, station_fields);
}

void robot_maker_fields(ByteStream& io, robot_maker& maker) {
    for (uint32_t& word : maker.robot_flags)
        io.u32(word);
    io.i32(maker.hit_points);
    io.i32(maker.interval);
    io.i16(maker.segnum);
    io.i16(maker.fuelcen_num);
}

void robot_maker_read_saved(robot_maker& maker, ByteReader& in) {
    read_checked_record(in, maker, robot_maker_fields, robot_maker_fits_level);
}

void robot_maker_write_saved(const robot_maker& maker, ByteWriter& out) {
    write_record(out, maker, robot_maker_fields);
}
