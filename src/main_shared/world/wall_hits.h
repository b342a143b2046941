// What happens when an object meets a side of the mine.
#pragma once

#include "data/tables.h"
#include "world/object.h"
#include "world/world_rules.h"

void collide_object_wall(object& obj, fix hit_speed, int segnum, int sidenum,
                         const vm_vector& point);

// The object slides along the side.
void collide_player_wall(object& obj, int segnum, int sidenum, const vm_vector& point);

inline const tmap_info& base_texture_of(int segnum, int sidenum) {
    return Tmap_info[side_of(segnum, sidenum).tmap_num];
}

inline bool side_is_force_field(int segnum, int sidenum) {
    return WALLS_CAN_BE_FORCE_FIELDS && (base_texture_of(segnum, sidenum).flags & TMI_FORCE_FIELD);
}

// Each game's own. Ships are the local one.

// True when the side's overlay was destroyed. The blower is null when that is only being replayed;
// with `force` the point need not lie on the overlay.
bool side_blow_up_monitor(int segnum, int sidenum, const vm_vector& point, const object* blower,
                          bool force);

void player_hits_wall(object& ship, fix hit_speed, int segnum, int sidenum, const vm_vector& point);
void player_scrapes_wall(object& ship, int segnum, int sidenum, const vm_vector& point);
void robot_hits_wall(const object& robot, int segnum, int sidenum);
void weapon_hits_wall(object& weapon, int segnum, int sidenum, const vm_vector& point);

// The steps that those are made of.

constexpr fix SHIP_WALL_NUDGE = 20;          // the damage that a ship does to a wall
constexpr fix HARMFUL_HIT_SPEED = 0x2AAA80;  // about 42.67
constexpr int HIT_SPEED_PER_DAMAGE = 128;
constexpr fix SHIELDS_SAFE_FROM_WALLS = 10.0_fix;

// In the base texture or the overlay.
bool side_has_texture_flag(int segnum, int sidenum, int tmi_flags);

void ship_crash_sound(fix hit_speed, int segnum, const vm_vector& point);
void ship_burn(object& ship, fix damage);
void ship_tumble(object& ship);
void ship_recoil_from_side(object& ship, int sound, int segnum, int sidenum,
                           const vm_vector& point);

// Opens a closed door that is neither locked nor needs a key. False for any other wall.
bool robot_opens_plain_door(int segnum, int sidenum);

inline bool bounces(const object& weapon) {
    return weapon.mtype.phys_info.flags & PF_BOUNCE;
}

// The number of the player whose ship fired it, or -1.
int weapon_owner(const object& weapon);
void weapon_burst_in_lava(object& weapon, int vclip_num, int segnum, const vm_vector& point);
void weapon_burst_on_wall(object& weapon, const vm_vector& point, bool with_sound);

// An animated overlay that can be blown up and is not blowing up already; else null.
const effect_clip* overlay_breakable_effect(const side& s);
bool overlay_covers_point(int segnum, int sidenum, const vm_vector& point);
void overlay_replace(side& s, int tmap_num);
void monitor_explode(const effect_clip& effect, int segnum, int sidenum, const vm_vector& point);
