// Everything that is in the mine and is not the mine: the object table and its segment lists.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "data/polymodel.h"
#include "robots/ai_info.h"
#include "rules.h"
#include "vecmat/vecmat.h"
#include "world/segment.h"

enum object_type : uint8_t {
    OBJ_WALL = 0,  // only as a row of the collision table
    OBJ_FIREBALL = 1,
    OBJ_ROBOT = 2,
    OBJ_HOSTAGE = 3,
    OBJ_PLAYER = 4,
    OBJ_WEAPON = 5,
    OBJ_CAMERA = 6,
    OBJ_POWERUP = 7,
    OBJ_DEBRIS = 8,
    OBJ_CNTRLCEN = 9,  // the reactor
    OBJ_CLUTTER = 11,
    OBJ_GHOST = 12,  // a player slot without a live ship
    OBJ_LIGHT = 13,
    OBJ_COOP = 14,  // a cooperative start in a level file
    OBJ_MARKER = 15,
    OBJ_NONE = 255,
};
constexpr int NUM_OBJECT_TYPES = 16;

enum object_control : uint8_t {
    CT_NONE = 0,
    CT_AI = 1,
    CT_EXPLOSION = 2,
    CT_FLYING = 4,
    CT_SLEW = 5,
    CT_WEAPON = 9,
    CT_POWERUP_ALT = 10,  // acts as CT_POWERUP, but stores no data
    CT_MORPH = 11,
    CT_DEBRIS = 12,
    CT_POWERUP = 13,
    CT_LIGHT = 14,
    CT_REMOTE = 15,  // another player's ship
    CT_CNTRLCEN = 16,
};

enum object_movement : uint8_t { MT_NONE = 0, MT_PHYSICS = 1, MT_SPINNING = 3 };

enum object_render : uint8_t {
    RT_NONE,
    RT_POLYOBJ,
    RT_FIREBALL,
    RT_WEAPON_BITMAP,
    RT_HOSTAGE,
    RT_POWERUP,
    RT_MORPH,
    RT_WEAPON_VCLIP,
};

constexpr int OF_BLOWING_UP = 0x01;
constexpr int OF_DEAD = 0x02;  // deleted at the next sweep
constexpr int OF_DEAD_MODEL = 0x04;
constexpr int OF_NO_HIT_SOUND = 0x08;
constexpr int OF_ATTACHED = 0x10;  // in a parent's chain of explosions
constexpr int OF_NO_DAMAGE = 0x20;
constexpr int OF_DROPPED_BY_PLAYER = 0x40;

constexpr int PF_TURNROLL = 0x001;
constexpr int PF_LEVELLING = 0x002;
constexpr int PF_BOUNCE = 0x004;
constexpr int PF_WOBBLE = 0x008;
constexpr int PF_STICK = 0x010;
constexpr int PF_PERSISTENT = 0x020;  // flies on through the objects it hits
constexpr int PF_USES_THRUST = 0x040;
constexpr int PF_BOUNCED_ONCE = 0x080;
constexpr int PF_FREE_SPINNING = 0x100;
constexpr int PF_BOUNCES_TWICE = 0x200;

// Lifetimes that never count down.
constexpr fix IMMORTAL_LIFE = 0x3FFFFFFF;
constexpr fix FIXED_LIFE = 0x3FFFFFFE;

struct phys_info {
    vm_vector velocity, thrust;
    fix mass, drag, brakes;
    vm_vector rot_velocity, rot_thrust;
    fix_angle turn_roll;
    uint16_t flags;
};

struct laser_info {
    int16_t parent_type, parent_num;
    int parent_signature;
    fix creation_time;
    int16_t last_hit_object;
    int16_t track_goal;
    fix multiplier;  // of its damage
};

struct expl_info {
    fix spawn_time, delete_time;  // in terms of lifeleft; -1 for never
    int16_t delete_objnum;
    int16_t attach_parent, prev_attach, next_attach;
};

struct light_info {
    fix intensity;
};

constexpr int POWERUP_THROWN_BY_PLAYER = 1;

struct powerup_info {
    int count;
    fix creation_time;
    int flags;
};

struct pobj_info {
    int model_num;
    per_submodel<vm_angles> anim_angles;
    int subobj_flags;
    int tmap_override;  // one texture for all faces, or -1
    int alt_textures;   // a multiplayer colour set when positive
};

struct vclip_info {
    int vclip_num;
    fix frame_time;
    int8_t frame_num;
};

struct object {
    int signature;  // tells an object from a later one in the same slot
    object_type type;
    uint8_t id;
    int16_t next, prev;  // in the segment's list
    object_control control_type;
    object_movement movement_type;
    object_render render_type;
    uint8_t flags;
    int16_t segnum;
    int16_t attached_obj;
    vm_vector pos;
    vm_matrix orient;
    fix size;
    fix shields;
    vm_vector last_pos;  // at the start of the frame
    object_type contains_type;
    int8_t contains_id, contains_count;
    int8_t matcen_creator;
    fix lifeleft;

    // Of each group only the member that the movement, control or render type names is stored in
    // files and packets. In memory they do not overlap.
    struct {
        ::phys_info phys_info;
        vm_vector spin_rate;
    } mtype;
    struct {
        ::laser_info laser_info;
        ::expl_info expl_info;
        ::ai_info ai_info;
        ::light_info light_info;
        ::powerup_info powerup_info;
    } ctype;
    struct {
        ::pobj_info pobj_info;
        ::vclip_info vclip_info;
    } rtype;
};

inline std::array<object, MAX_OBJECTS> Objects;
inline int num_objects;
inline int Highest_object_index;
inline int Highest_ever_object_index;
inline int Object_next_signature = 1;
inline int Debris_count;
inline int Max_debris_objects = 15;

inline object* ConsoleObject;  // the local player's ship
inline object* Viewer_object;

inline int object_number(const object& obj) {
    return static_cast<int>(&obj - Objects.data());
}

inline bool object_exists(int objnum) {
    return objnum >= 0 && objnum <= Highest_object_index && Objects[objnum].type != OBJ_NONE;
}

// Slots 0..Highest_object_index as they are now, free ones included. A loop that must also reach
// the objects made while it runs counts by hand.
inline std::span<object> object_slots() {
    return std::span(Objects).first(Highest_object_index + 1);
}

// The new object's number, or -1. A null orientation is the identity.
int object_create(object_type type, int id, int segnum, const vm_vector& pos,
                  const vm_matrix* orient, fix size, object_control control,
                  object_movement movement, object_render render);
void object_delete(int objnum);
int object_take_free_number();
int object_reclaim_slots(int target);

void object_array_init();
void object_array_truncate(int count);
void object_free_list_rebuild();

void object_link_to_segment(int objnum, int segnum);
void object_unlink_from_segment(int objnum);
void object_move_to_segment(int objnum, int segnum);
int object_find_segment(const object& obj);
bool object_refresh_segment(object& obj);
void object_fix_all_segments();

void object_attach_explosion(object& parent, object& explosion);
void object_detach_one(object& explosion);
void object_detach_all(object& parent);

object* object_first_of_type(object_type type);
void object_init_player_ship();
void object_reset_player_ship();

// Deletes explosions, debris and shots in flight; with `all`, laid mines too.
void object_clear_transients(bool all);

// Each game's own: which weapons object_clear_transients takes.
bool weapon_is_transient(const object& weapon, bool all);

// Where MISSILES_CAN_BE_GUIDED: tells whoever steered it.
void weapon_note_deletion(const object& weapon);

void object_spark_on_object(object& obj, fix size_scale, bool with_sound);
