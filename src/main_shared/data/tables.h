// The game's data tables. They are checked when they are read, and trusted afterwards.
#pragma once

#include <array>
#include <cstdint>

#include "misc/fixed_text.h"
#include "rules.h"
#include "vecmat/vecmat.h"

// Bitmaps are named by their index into Game_bitmaps, sounds by their game sound number. "None" is
// -1 everywhere, also where the files store it as the byte 255.

template <typename T>
using per_difficulty = std::array<T, NUM_DIFFICULTY_LEVELS>;

constexpr int TMI_LAVA = 0x01;
constexpr int TMI_WATER = 0x02;
constexpr int TMI_FORCE_FIELD = 0x04;
constexpr int TMI_GOAL_BLUE = 0x08;
constexpr int TMI_GOAL_RED = 0x10;
constexpr int TMI_GOAL_HOARD = 0x20;

struct tmap_info {
    uint8_t flags;
    fix lighting;
    fix damage;         // per second of contact
    int16_t eclip_num;  // the effect that animates it
    int16_t destroyed;  // the texture that replaces it when it is blown up
    int16_t slide_u, slide_v;
};

constexpr int MAX_VCLIP_FRAMES = 30;
constexpr int VF_ROD = 1;  // stretched along the object, not drawn as a sprite

struct vclip {
    fix play_time;
    int num_frames;
    fix frame_time;
    int flags;
    int16_t sound_num;
    std::array<uint16_t, MAX_VCLIP_FRAMES> frames;
    fix light_value;
};

constexpr int EFFECT_CRITICAL = 1;
constexpr int EFFECT_ONE_SHOT = 2;
constexpr int EFFECT_STOPPED = 4;

struct effect_clip {
    vclip vc;
    fix time_left;  // to the next frame
    int frame_count;
    int16_t changing_wall_texture;
    int16_t changing_object_texture;
    int flags;
    int crit_clip;    // shown instead during the countdown
    int dest_bm_num;  // the texture left behind when it is blown up
    int dest_vclip;
    int dest_eclip;
    fix dest_size;
    int sound_num;
    int segnum, sidenum;  // where a one-shot run shows
};

constexpr int WCF_EXPLODES = 1;
constexpr int WCF_BLASTABLE = 2;
constexpr int WCF_TMAP1 = 4;  // replaces the base texture, not the overlay
constexpr int WCF_HIDDEN = 8;

struct wall_clip {
    fix play_time;
    int16_t num_frames;
    std::array<int16_t, MAX_WALL_CLIP_FRAMES> frames;  // texture numbers
    int16_t open_sound, close_sound;
    int16_t flags;
    FixedText<12> filename;
};

struct powerup_type_info {
    int vclip_num;
    int hit_sound;
    fix size;
    fix light;
};

struct player_ship {
    int model_num;
    int expl_vclip_num;
    fix mass, drag;
    fix max_thrust;
    fix wiggle;
    fix max_rotthrust;
    std::array<vm_vector, MAX_GUNS> gun_points;
};

struct reactor {
    int model_num;
    int n_guns;
    std::array<vm_vector, MAX_GUNS> gun_points, gun_dirs;
};

struct robot_joint {
    int16_t jointnum;
    vm_angles angles;
};

// A run of Robot_joints.
struct joint_list {
    int16_t n_joints, offset;
};

enum animation_state { AS_REST, AS_ALERT, AS_FIRE, AS_RECOIL, AS_FLINCH };
constexpr int N_ANIM_STATES = 5;

// For each gun, then for the body.
using robot_animations = std::array<std::array<joint_list, N_ANIM_STATES>, MAX_GUNS + 1>;

constexpr int ROBOT_ATTACK_MELEE = 1;
constexpr int ROBOT_CLOAKED_ALWAYS = 1;

enum weapon_render_type : int8_t {
    WEAPON_RENDER_NONE = -1,
    WEAPON_RENDER_LASER,
    WEAPON_RENDER_BLOB,
    WEAPON_RENDER_POLYMODEL,
    WEAPON_RENDER_VCLIP,
};

inline int NumTextures;
inline std::array<uint16_t, MAX_TEXTURES> Textures;
inline std::array<tmap_info, MAX_TEXTURES> Tmap_info;

// Game sound to loaded sound, and to the game sound that stands in for it in low memory.
constexpr int NO_SOUND_ENTRY = 255;
inline std::array<uint8_t, MAX_SOUNDS> Sounds;
inline std::array<uint8_t, MAX_SOUNDS> Alt_sounds;

inline int Num_vclips;
inline std::array<vclip, MAX_VCLIPS> Vclips;
inline int Num_effects;
inline std::array<effect_clip, MAX_EFFECTS> Effects;
inline int Num_wall_anims;
inline std::array<wall_clip, MAX_WALL_ANIMS> Wall_anims;
inline int N_robot_joints;
inline std::array<robot_joint, MAX_ROBOT_JOINTS> Robot_joints;
inline int N_powerup_types;
inline std::array<powerup_type_info, MAX_POWERUP_TYPES> Powerup_info;
inline player_ship Player_ship;

inline std::array<uint16_t, MAX_GAUGE_BITMAPS> Gauge_bitmaps;
inline int Num_cockpits;
inline std::array<uint16_t, MAX_COCKPIT_BITMAPS> Cockpit_bitmaps;

// Texture i of a model is Obj_bitmaps[Obj_bitmap_ptrs[first_texture + i]].
inline std::array<uint16_t, MAX_OBJ_BITMAPS> Obj_bitmaps;
inline std::array<uint16_t, MAX_OBJ_BITMAPS> Obj_bitmap_ptrs;
inline int First_multi_bitmap_num;

// Reads the tables, the bitmap headers and the sounds, once at start-up.
void game_data_init();
