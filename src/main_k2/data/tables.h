// The second game's own data tables.
#pragma once

#include <array>
#include <cstdint>

#include "main_shared/data/tables.h"

// Lays out the records that describe robots and weapons, and holds the loaded tables as inline
// variables, so the whole program shares one copy. A robot, weapon or reactor number is the index
// into its array. Values of type per_difficulty hold one entry for each difficulty level.
struct robot_info {
    int model_num;
    std::array<vm_vector, MAX_GUNS> gun_points;  // in the frame of the gun's submodel
    std::array<uint8_t, MAX_GUNS> gun_submodels;
    int16_t exp1_vclip_num, exp1_sound_num;  // when hit
    int16_t exp2_vclip_num, exp2_sound_num;  // when destroyed
    int16_t weapon_type, weapon_type2;
    uint8_t n_guns;
    uint8_t contains_id, contains_count;
    uint8_t contains_prob;  // in sixteenths
    uint8_t contains_type;
    uint8_t kamikaze;
    int16_t score_value;
    uint8_t badass;  // b: dies in a blast of damage b, radius 4b and force 35b
    uint8_t energy_drain;
    fix lighting;
    fix strength;
    fix mass, drag;
    per_difficulty<fix> field_of_view;
    per_difficulty<fix> firing_wait, firing_wait2;
    per_difficulty<fix> turn_time;
    per_difficulty<fix> max_speed;
    per_difficulty<fix> circle_distance;
    per_difficulty<uint8_t> rapidfire_count;
    per_difficulty<uint8_t> evade_speed;
    uint8_t cloak_type;
    uint8_t attack_type;
    uint8_t see_sound, attack_sound, claw_sound, taunt_sound;
    uint8_t boss_flag;
    uint8_t companion;
    uint8_t smart_blobs, energy_blobs;
    uint8_t thief;
    uint8_t pursuit;
    uint8_t lightcast;
    uint8_t death_roll;
    uint8_t flags;
    uint8_t deathroll_sound;
    uint8_t glow;
    uint8_t behavior;
    uint8_t aim;
    robot_animations anim_states;
    int always_0xabcd;
};

constexpr int WIF_PLACEABLE = 1;

struct weapon_info {
    weapon_render_type render_type;
    uint8_t persistent;
    int16_t model_num, model_num_inner;
    int16_t flash_vclip, flash_sound;
    int16_t robot_hit_vclip, robot_hit_sound;
    int16_t wall_hit_vclip, wall_hit_sound;
    int16_t weapon_vclip;
    uint8_t fire_count;
    uint8_t ammo_usage;
    uint8_t destroyable;
    uint8_t matter;
    uint8_t bounce;  // 1 always, 2 twice
    // Not constant during play: the homing cheat sets it to 1 for the first twenty weapon types
    // and later puts the saved values back.
    uint8_t homing_flag;
    uint8_t speedvar;  // 128 is no variance
    uint8_t flags;
    uint8_t flash;
    uint8_t afterburner_size;
    int16_t children;  // a weapon type
    fix energy_usage;
    fix fire_wait;
    fix multi_damage_scale;
    uint16_t bitmap;
    fix blob_size, flash_size, impact_size;
    per_difficulty<fix> strength;
    per_difficulty<fix> speed;
    fix mass, drag, thrust;
    fix po_len_to_width_ratio;
    fix light;
    fix lifetime;
    fix damage_radius;
    uint16_t picture, hires_picture;
};

constexpr int MAX_REACTORS = 7;

// Counts the entries in use, while the array below has its full fixed size. Entries from this
// number on describe no robot.
inline int N_robot_types;
inline std::array<robot_info, MAX_ROBOT_TYPES> Robot_info;
inline int N_weapon_types;
// Code that changes an entry here changes the weapon for the whole program until someone restores
// it, so save the old value first as the homing cheat does.
inline std::array<weapon_info, MAX_WEAPON_TYPES> Weapon_info;
inline int Num_reactors;
// Indexed by reactor type, with Num_reactors entries filled out of MAX_REACTORS.
inline std::array<reactor, MAX_REACTORS> Reactors;
inline std::array<uint16_t, MAX_GAUGE_BITMAPS> Gauge_bitmaps_hires;
inline int Marker_model_num;
