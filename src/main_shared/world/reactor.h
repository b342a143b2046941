// The reactor: its guns, its destruction and the countdown.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "data/tables.h"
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
inline int Reactor_seconds_left;
inline int Dead_reactor_objnum = -1;

void reactor_init_for_level();
void reactor_frame(object& core);

// Null when it is a boss, the clock or a cheat that ends the level.
void reactor_destroyed(object* core);

// Each game's own.
reactor reactor_type_of(const object& core);
fix reactor_level_shields();
// Another machine counts down from nearer the end. Nothing while the reactor stands.
void reactor_countdown_at_most(int seconds);

// The steps that each game's fire and countdown are made of.

// Not once it is destroyed, though the object may stand whole (a cheat, or a peer naming none).
bool reactor_may_fire();

constexpr fix COUNTDOWN_FINAL_WARNING = 12.75_fix;  // before the end
constexpr fix COUNTDOWN_SIREN_PERIOD = 0.65_fix;
constexpr fix COUNTDOWN_VOLUME = 3.0_fix;

// Sets Reactor_player_seen. False, with nothing changed, when the ship is out of range.
bool reactor_look_for_player(object& core, fix range);

// For a reactor that has not noticed the player yet.
void reactor_keep_watch(object& core);

// The gun that points most nearly at the target; -1 when they all face away.
int reactor_best_gun(int count, std::span<const vm_vector> points, std::span<const vm_vector> dirs,
                     const vm_vector& target);

struct reactor_aim {
    int gun;
    vm_vector direction;
};

// Nothing while it reloads, or when no gun can bear. It forgets a ship that is out of range.
std::optional<reactor_aim> reactor_take_aim();
void reactor_fire(const object& core, int gun, const vm_vector& direction, bool make_sound);

void reactor_open_escape_route(const object* core);
void reactor_dead_sparks();
void countdown_shake_ship(int softening);
void countdown_announce_second(int total_seconds);

// True when the blast has reached the ship.
bool countdown_white_out(fix overtime);

void reactor_triggers_fields(ByteStream& io, reactor_triggers& links);
void reactor_triggers_read_saved(reactor_triggers& links, ByteReader& in);
void reactor_triggers_write_saved(const reactor_triggers& links, ByteWriter& out);
