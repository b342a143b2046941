// The first game's own data tables.
#pragma once

#include <array>
#include <cstdint>

#include "main_shared/data/tables.h"

struct robot_info {
    int model_num;
    int n_guns;
    std::array<vm_vector, MAX_GUNS> gun_points;  // in the frame of the gun's submodel
    std::array<uint8_t, MAX_GUNS> gun_submodels;
    int16_t exp1_vclip_num, exp1_sound_num;  // when hit
    int16_t exp2_vclip_num, exp2_sound_num;  // when destroyed
    int16_t weapon_type;
    uint8_t contains_id, contains_count;
    uint8_t contains_prob;  // in sixteenths
    uint8_t contains_type;
    int score_value;
    fix lighting;
    fix strength;
    fix mass, drag;
    per_difficulty<fix> field_of_view;
    per_difficulty<fix> firing_wait;
    per_difficulty<fix> turn_time;
    per_difficulty<fix> fire_power, shield;
    per_difficulty<fix> max_speed;
    per_difficulty<fix> circle_distance;
    per_difficulty<uint8_t> rapidfire_count;
    per_difficulty<uint8_t> evade_speed;
    uint8_t cloak_type;
    uint8_t attack_type;
    uint8_t boss_flag;
    uint8_t see_sound, attack_sound, claw_sound;
    robot_animations anim_states;
    int always_0xabcd;
};

struct weapon_info {
    weapon_render_type render_type;
    int16_t model_num, model_num_inner;
    uint8_t persistent;
    int16_t flash_vclip, flash_sound;
    int16_t robot_hit_vclip, robot_hit_sound;
    int16_t wall_hit_vclip, wall_hit_sound;
    uint8_t fire_count;
    uint8_t ammo_usage;
    int16_t weapon_vclip;
    uint8_t destroyable;
    uint8_t bounce;
    uint8_t homing_flag;
    fix energy_usage;
    fix fire_wait;
    uint16_t bitmap;
    fix blob_size, flash_size, impact_size;
    per_difficulty<fix> strength;
    per_difficulty<fix> speed;
    fix mass, drag, thrust;
    fix po_len_to_width_ratio;
    fix light;
    fix lifetime;
    fix damage_radius;
    uint16_t picture;
};

inline int N_robot_types;
inline std::array<robot_info, MAX_ROBOT_TYPES> Robot_info;
inline int N_weapon_types;
inline std::array<weapon_info, MAX_WEAPON_TYPES> Weapon_info;

// The kinds of object that a level may hold. Only the first reactor among them matters.
constexpr int MAX_OBJECT_TYPES = 100;
constexpr int OBJECT_KIND_REACTOR = 4;
inline int Num_total_object_types;
inline std::array<uint8_t, MAX_OBJECT_TYPES> ObjType;
inline std::array<uint8_t, MAX_OBJECT_TYPES> ObjId;  // a model or a type number
inline std::array<fix, MAX_OBJECT_TYPES> ObjStrength;

// In the frame of the reactor's model.
constexpr int MAX_CONTROLCEN_GUNS = 4;
inline int N_controlcen_guns;
inline std::array<vm_vector, MAX_CONTROLCEN_GUNS> Controlcen_gun_points, Controlcen_gun_dirs;

// The mouth of the exit tunnel, whole and blown up.
inline int Exit_modelnum;
inline int Destroyed_exit_modelnum;
