// Special segments: energy centres and robot makers.
#pragma once

#include <array>
#include <cstdint>

#include "misc/bytes.h"
#include "world/object.h"
#include "world/segment.h"

struct station {
    segment_special type;
    int segnum;
    uint8_t flag;  // a robot is materialising
    uint8_t enabled;
    uint8_t lives;  // activations left
    fix capacity, max_capacity;
    fix timer;
    fix disable_time;
    vm_vector centre;
};

constexpr fix Station_capacity = 100.0_fix;
constexpr fix STATION_TIMER_UNSTARTED = -1;

struct robot_maker {
    std::array<uint32_t, ROBOT_MAKER_FLAG_WORDS> robot_flags;  // a bit per robot type it makes
    fix hit_points;
    fix interval;
    int16_t segnum;
    int16_t fuelcen_num;  // into Stations
};

inline std::array<station, MAX_NUM_FUELCENS> Stations;
inline int Num_fuelcenters;
inline std::array<robot_maker, MAX_ROBOT_CENTERS> Robot_makers;
inline int Num_robot_centers;

constexpr fix Robot_maker_cost = 1.0_fix;  // of its capacity, for each robot

void stations_reset();

// Energy centres, repair centres, reactors and robot makers; a segment of another kind has none.
constexpr bool segment_has_station(segment_special type) {
    return type >= SEGMENT_IS_FUEL && type <= SEGMENT_IS_ROBOTMAKER;
}

// False when the station or robot-maker table is full.
[[nodiscard]] bool station_create(int segnum, segment_special type);

void stations_frame_update();

// The energy that a ship in this segment gains this frame, at most `room`.
fix station_give_energy(int segnum, fix room);

void robot_maker_trigger(int segnum);
void robot_makers_reset();
void robot_makers_disable_all();
void robot_maker_frame(station& s);
int robots_per_activation();

// A robot's arrival, in three steps. The master of a netgame has the others repeat them.
void robot_maker_show_effect(const station& s);
object* robot_create_morphing(int segnum, const vm_vector& pos, int robot_type);
void robot_maker_present_robot(const station& s, object& robot);

constexpr int MADE_ROBOT_PATH_LENGTH = 6;

// Each game's own.
void energy_centre_reached();  // with GUIDE_WATCHES_PLAYER
void robot_start_made_ai(object& robot);
void reactor_countdown_frame(station& s);  // with REACTOR_STATION_COUNTS_DOWN

void station_read_saved(station& s, ByteReader& in);
void station_write_saved(const station& s, ByteWriter& out);
void robot_maker_fields(ByteStream& io, robot_maker& maker);
void robot_maker_read_saved(robot_maker& maker, ByteReader& in);
void robot_maker_write_saved(const robot_maker& maker, ByteWriter& out);
