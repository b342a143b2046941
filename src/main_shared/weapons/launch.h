// What the weapon code shares between its files when a shot leaves a gun.
#pragma once

#include "data/tables.h"
#include "world/object.h"

// How far ahead of its gun a ship's shot starts.
inline fix Laser_start_offset;

constexpr int LEFT_GUN = 0;
constexpr int RIGHT_GUN = 1;
constexpr int LEFT_QUAD_GUN = 2;
constexpr int RIGHT_QUAD_GUN = 3;
constexpr int LEFT_LAUNCHER = 4;  // the right one is next
constexpr int CENTRE_GUN = 6;

// Bits of a volley's flags. A fusion volley carries its charge there instead.
constexpr int VOLLEY_QUAD = 1;
constexpr int VOLLEY_SPREAD_SIDEWAYS = 2;

struct gun_shot {
    int weapon_type;
    int gun;
    bool make_sound = false;
    fix spread_right = 0, spread_up = 0;  // added to a forward direction of length 1.0
    fix delay = 0;                        // it starts as far back as it flies in this time
    bool harmless = false;
};

void Laser_fire_from_gun(object& ship, const gun_shot& shot);

// Volleys that more than one weapon fires.
void fire_bolts(object& ship, int weapon_type, int flags);
void fire_bullets(object& ship, int weapon_type, int shot_count, int accuracy);
void fire_pairs(object& ship, int weapon_type, int shot_count);

// The kick of a heavy weapon.
void ship_recoil(object& ship);

// The two easiest levels charge a half and three quarters.
fix difficulty_scaled_energy(fix energy);

// The time until a weapon can fire again.
fix weapon_fire_wait(int weapon_type);

// Leaves the local ship's shot for the next frame packet.
void net_fire_announce(int weapon, int level, int flags, int shot_count);

// The flash and the sound at the gun.
void weapon_show_muzzle_flash(const object& weapon, const object& parent);
void weapon_play_firing_sound(const object& weapon, const object& parent, fix own_volume);

void weapon_set_parent(object& weapon, const object& parent);

// Each game's own.
int weapon_bounce_flags(const weapon_info& info);
void weapon_apply_ship_upgrades(object& weapon, const object& ship);
int homing_find_target(const vm_vector& pos, const object& weapon);
// Whether a weapon passes through the object that fired it: the parent flies into it, or it
// moves into the parent.
bool weapon_spares_parent(const object& weapon, bool parent_moves);
// Two weapons with no parent between them.
bool weapons_pass_each_other(const object& a, const object& b);

// Defined by a game whose rules ask for them.
fix weapon_varied_speed(const weapon_info& info, fix speed);
bool omega_takes_over(object& weapon, const vm_vector& direction, const vm_vector& pos,
                      object& parent);
bool weapon_outlives_launch(int weapon_type);
void missile_note_launch(object& weapon, const object& ship);
void fire_super_volley(object& ship, int primary_index, int flags, int shot_count);
