// The reactor: its guns, its destruction and the countdown.
#pragma once

#include <array>
#include <cstdint>

#include "misc/bytes.h"
#include "world/object.h"

constexpr int MAX_REACTOR_LINKS = 10;

// The sides that open when the reactor is destroyed.
struct reactor_triggers {
    int16_t num_links;
    std::array<int16_t, MAX_REACTOR_LINKS> seg, side;
};

inline reactor_triggers Reactor_triggers;

inline bool Reactor_present;
inline bool Reactor_been_hit;
inline bool Reactor_player_seen;
inline fix Reactor_next_fire_time;  // it fires when this drops below 0
inline int Reactor_gun_count;
inline std::array<vm_vector, MAX_GUNS> Reactor_gun_points, Reactor_gun_dirs;  // in the mine

inline bool Control_center_destroyed;
inline fix Reactor_countdown_time;
inline int Reactor_seconds_left;
inline int Reactor_total_countdown;  // seconds
inline int Dead_reactor_objnum = -1;

void reactor_init_for_level();
void reactor_frame(object& core);

// Null when it is a boss, the clock or a cheat that ends the level.
void reactor_destroyed(object* core);
void reactor_countdown_frame();

void reactor_triggers_fields(ByteStream& io, reactor_triggers& links);
void reactor_triggers_read_saved(reactor_triggers& links, ByteReader& in);
void reactor_triggers_write_saved(const reactor_triggers& links, ByteWriter& out);
