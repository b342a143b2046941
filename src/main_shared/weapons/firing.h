// A ship's guns and launchers.
#pragma once

#include "world/object.h"

// Shots that the controls have asked for and that are not fired yet.
inline int Primary_fire_count;
inline int Secondary_fire_count;

// Game_clock values before which a weapon stays silent.
inline fix Next_primary_fire_time;
inline fix Next_secondary_fire_time;
inline fix Next_flare_fire_time;
inline fix Primary_fire_last_clock;

inline fix Fusion_charge_level;
inline fix Fusion_release_time;  // 0 while it is not charging
inline fix Fusion_sound_time;
inline fix Fusion_next_sound_time;

inline int Last_fired_weapon = -1;  // the object; robots in its way dodge it
inline int Missile_gun_toggle;

// The local shot that waits for the next frame packet.
struct net_fire {
    int shot_count;  // 0 when none waits
    int weapon;
    int level;
    int flags;
    int track_goal;
};

inline net_fire Net_fire_pending;

// The target of the peer's shot that is being fired again here.
inline int Remote_track_goal = -1;

bool primary_weapon_ready();
bool secondary_weapon_ready();
bool flare_ready();

// Turns the fire control into pending shots, and charges the fusion cannon.
void fire_primary_accumulate();
// Once a frame: turn the controls into shots.
void primary_fire_frame();
void secondary_fire_accumulate();

// The number of shots fired.
int player_fire_primary();

int Laser_fire_primary_by_index(int shooter_objnum, int primary_index, int level, int flags,
                                int shot_count);
void Laser_fire_from_gun_plain(object& ship, int weapon_type, int gun, bool make_sound,
                               bool harmless);
void Laser_fire_flare(object& ship);
