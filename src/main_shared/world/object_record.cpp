/*
 * Moves objects between memory and their stored records, and judges whether a record that was read
 * can be used. One list of fields serves both directions: the stream either fills the fields or
 * takes them, so reading and writing cannot drift apart. The type bytes come first because they
 * choose what the movement, control and render parts hold. A saved object is read into a copy,
 * checked against the loaded level and data tables, and only then put in place, so those must be
 * loaded beforehand.
 */
#include "world/object_record.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "data/ids.h"
#include "data/tables.h"
#include "robots/ai_path.h"
#include "world/geometry.h"
#include "world/physics.h"

namespace {

// Each part has room for its largest member: full physics is five vectors of 12 bytes, three
// numbers of 4 and two of 2, which makes 64.
constexpr size_t MOVEMENT_PART_SIZE = 64;
constexpr size_t CONTROL_PART_SIZE = 30;
constexpr size_t RENDER_PART_SIZE = 76;
constexpr fix ORIENTATION_SLACK = F1_0 / 16;  // far more than a file's rounding gives

// Sound means three rows of about unit length at right angles to each other. The slack lets a
// length lie between 0.9375 and 1.0625.
bool orientation_is_sound(const vm_matrix& m) {
    const auto about = [](fix value, fix wanted) {
        return std::abs(value - wanted) <= ORIENTATION_SLACK;
    };
    // Larger numbers are no part of a unit row, and their squares would not stay in range.
    const auto small = [](const vm_vector& v) {
        return std::ranges::all_of(std::array{v.x, v.y, v.z},
                                   [](fix c) { return c >= -2 * F1_0 && c <= 2 * F1_0; });
    };
    if (!small(m.rvec) || !small(m.uvec) || !small(m.fvec))
        return false;
    return about(vm_vec_mag(m.rvec), F1_0) && about(vm_vec_mag(m.uvec), F1_0) &&
           about(vm_vec_mag(m.fvec), F1_0) && about(vm_vec_dot(m.rvec, m.uvec), 0) &&
           about(vm_vec_dot(m.uvec, m.fvec), 0) && about(vm_vec_dot(m.fvec, m.rvec), 0);
}

void explosion_fields(ByteStream& io, expl_info& explosion) {
    io.i32(explosion.spawn_time);
    io.i32(explosion.delete_time);
    io.i16(explosion.delete_objnum);
    io.i16(explosion.attach_parent);
    // The record has next before prev, the reverse of the struct. Putting them in the struct's
    // order would swap the links of every stored explosion.
    io.i16(explosion.next_attach);
    io.i16(explosion.prev_attach);
}

void laser_fields(ByteStream& io, laser_info& laser) {
    io.i16(laser.parent_type);
    io.i16(laser.parent_num);
    io.i32(laser.parent_signature);
    io.i32(laser.creation_time);
    io.i16(laser.last_hit_object);
    io.i16(laser.track_goal);
    io.i32(laser.multiplier);
}

// Control types not listed store nothing, and their part of the record is padding alone.
void control_fields(ByteStream& io, object& obj, const object_layout& layout) {
    switch (obj.control_type) {
    case CT_AI:
        return layout.ai_fields(io, obj.ctype.ai_info);
    case CT_EXPLOSION:
    case CT_DEBRIS:
        return explosion_fields(io, obj.ctype.expl_info);
    case CT_WEAPON:
        return laser_fields(io, obj.ctype.laser_info);
    case CT_POWERUP:
        return powerup_info_fields(io, obj.ctype.powerup_info);
    case CT_LIGHT:
        return io.i32(obj.ctype.light_info.intensity);
    default:
        return;
    }
}

void render_fields(ByteStream& io, object& obj) {
    switch (obj.render_type) {
    case RT_POLYOBJ:
    case RT_MORPH:
        object_model_fields(io, obj.rtype.pobj_info);
        // Kept out of object_model_fields, so whoever calls that directly does not get this field.
        return io.i32(obj.rtype.pobj_info.alt_textures);
    case RT_FIREBALL:
    case RT_HOSTAGE:
    case RT_POWERUP:
    case RT_WEAPON_VCLIP:
        return object_vclip_fields(io, obj.rtype.vclip_info);
    default:
        return;
    }
}

void padded_part(ByteStream& io, size_t size, auto&& fields) {
    // Fixed before the fields run, so the padding is whatever they leave: a laser_info takes 20 of
    // the 30 control bytes, and 10 are padded. Fields longer than the part would make the unsigned
    // difference wrap to a huge number.
    const size_t end = io.position() + size;
    fields();
    io.pad(end - io.position());
}

void rows_in_order(ByteStream& io, vm_matrix& orient) {
    io.matrix(orient);
}

// A layout supplies the two pieces in which records may differ, the orientation and the AI data;
// everything else is common to them.
constexpr object_layout SAVED_OBJECT = {rows_in_order, ai_info_fields};

void pose_fields(ByteStream& io, object& obj, const object_layout& layout) {
    io.vector(obj.pos);
    layout.orientation_fields(io, obj.orient);
    io.i32(obj.size);
    io.i32(obj.shields);
    io.vector(obj.last_pos);
    io.u8(obj.contains_type);
    io.i8(obj.contains_id);
    io.i8(obj.contains_count);
}

// Checks the range only, not whether the slot is in use or the chain is consistent.
bool is_link(int objnum) {
    return none_or_in_range(objnum, MAX_OBJECTS);
}

bool is_explosion_clip(int id) {
    return id < MAX_VCLIPS || id == VCLIP_NONE;
}

bool id_suits_type(const object& obj) {
    switch (obj.type) {
    case OBJ_FIREBALL:
        return is_explosion_clip(obj.id);
    case OBJ_ROBOT:
        // The id is unsigned, so an upper bound is enough here and in the cases below.
        return obj.id < N_robot_types;
    case OBJ_PLAYER:
    case OBJ_GHOST:
        return obj.id < MAX_PLAYERS;
    case OBJ_WEAPON:
        return obj.id < N_weapon_types;
    case OBJ_POWERUP:
        return obj.id < N_powerup_types;
    case OBJ_CNTRLCEN:
    case OBJ_MARKER:
        return fixture_id_is_sound(obj.type, obj.id);
    case OBJ_HOSTAGE:
    case OBJ_CAMERA:
    case OBJ_DEBRIS:
    case OBJ_CLUTTER:
    case OBJ_LIGHT:
    case OBJ_COOP:
        return true;
    default:
        return false;
    }
}

bool contents_are_sound(const object& obj) {
    // An object that holds nothing may have any contents type and id.
    if (obj.contains_count <= 0)
        return true;
    // contains_id is signed, unlike the object's own id, so it needs checking at both ends.
    if (obj.contains_type == OBJ_ROBOT)
        return index_in_range(obj.contains_id, N_robot_types);
    return obj.contains_type != OBJ_POWERUP || index_in_range(obj.contains_id, N_powerup_types);
}

bool path_is_sound(const ai_info& ai) {
    // Without a path the length means nothing and is not looked at.
    if (ai.path_start == -1)
        return true;
    // The end is one past the last point, so it may equal MAX_PATH_POINTS. The signs are tested
    // first, or a negative length could hide a start beyond the array.
    return ai.path_start >= 0 && ai.path_length >= 0 &&
           ai.path_start + ai.path_length <= MAX_PATH_POINTS;
}

bool ai_info_is_sound(const ai_info& ai) {
    return index_in_range(ai.GUN_NUM, MAX_GUNS) && index_in_range(ai.CURRENT_STATE, AIS_MAX) &&
           index_in_range(ai.GOAL_STATE, AIS_MAX) &&
           none_or_in_range(ai.DOOR_SIDE, SIDES_PER_SEGMENT) &&
           none_or_in_range(ai.REMOTE_OWNER, MAX_PLAYERS) &&
           none_or_in_range(ai.hide_segment, Highest_segment_index + 1) &&
           none_or_in_range(ai.danger_weapon, MAX_OBJECTS) && path_is_sound(ai);
}

// A control type brings its own reading of the id, whatever the object's type says.
bool control_is_sound(const object& obj) {
    const expl_info& explosion = obj.ctype.expl_info;
    const laser_info& laser = obj.ctype.laser_info;
    switch (obj.control_type) {
    case CT_AI:
        return obj.id < N_robot_types && ai_info_is_sound(obj.ctype.ai_info);
    case CT_MORPH:
        // The record stores no ai_info for a morphing object, so there is only the id to check.
        return obj.id < N_robot_types;
    case CT_EXPLOSION:
    case CT_DEBRIS:
        return is_link(explosion.delete_objnum) && is_link(explosion.attach_parent) &&
               is_link(explosion.prev_attach) && is_link(explosion.next_attach);
    case CT_WEAPON:
        return obj.id < N_weapon_types && is_link(laser.parent_num) &&
               is_link(laser.last_hit_object) && is_link(laser.track_goal);
    case CT_CNTRLCEN:
        return fixture_id_is_sound(OBJ_CNTRLCEN, obj.id);
    // object_run_control hands a flying object to the player's flight controls, so only the ship
    // types may have this.
    case CT_FLYING:
    case CT_SLEW:
        return obj.type == OBJ_PLAYER || obj.type == OBJ_GHOST || obj.type == OBJ_COOP;
    case CT_NONE:
    case CT_POWERUP:
    case CT_POWERUP_ALT:
    case CT_LIGHT:
    case CT_REMOTE:
        return true;
    default:
        // A number that is no control type is turned away here; in object_run_control it would be
        // a fatal error.
        return false;
    }
}

bool model_is_sound(const pobj_info& model) {
    // Has to come first, as the next test uses model_num as an index.
    return model_exists(model.model_num) &&
           model.subobj_flags >> Polygon_models[model.model_num].n_models == 0 &&
           none_or_in_range(model.tmap_override, MAX_TEXTURES) &&
           none_or_in_range(model.alt_textures, MAX_PLAYERS);
}

// Fireballs and weapons are judged by the object's id, hostages and powerups by the clip and frame
// stored with them.
bool look_is_sound(const object& obj) {
    const vclip_info& clip = obj.rtype.vclip_info;
    switch (obj.render_type) {
    case RT_NONE:
        return true;
    case RT_POLYOBJ:
    case RT_MORPH:
        return model_is_sound(obj.rtype.pobj_info);
    case RT_FIREBALL:
        return is_explosion_clip(obj.id);
    case RT_WEAPON_BITMAP:
        return obj.id < N_weapon_types;
    case RT_WEAPON_VCLIP:
        return obj.id < N_weapon_types && Weapon_info[obj.id].weapon_vclip >= 0;
    case RT_HOSTAGE:
    case RT_POWERUP:
        return index_in_range(clip.vclip_num, MAX_VCLIPS) &&
               index_in_range(clip.frame_num, MAX_VCLIP_FRAMES);
    default:
        return false;
    }
}

}  // namespace

// The order of these calls is the record format. The three parts at the end take 64 + 30 + 76 =
// 170 bytes whatever the types are, so a reader stays in step even after a type it does not know.
void object_record_fields(ByteStream& io, object& obj, const object_layout& layout) {
    io.i32(obj.signature);
    io.u8(obj.type);
    io.u8(obj.id);
    io.i16(obj.next);
    io.i16(obj.prev);
    io.u8(obj.control_type);
    io.u8(obj.movement_type);
    io.u8(obj.render_type);
    io.u8(obj.flags);
    io.i16(obj.segnum);
    io.i16(obj.attached_obj);
    pose_fields(io, obj, layout);
    io.i8(obj.matcen_creator);
    io.i32(obj.lifeleft);
    padded_part(io, MOVEMENT_PART_SIZE, [&] { object_movement_fields(io, obj); });
    padded_part(io, CONTROL_PART_SIZE, [&] { control_fields(io, obj, layout); });
    padded_part(io, RENDER_PART_SIZE, [&] { render_fields(io, obj); });
}

void object_pose_fields(ByteStream& io, object& obj) {
    pose_fields(io, obj, SAVED_OBJECT);
}

// Adds no padding of its own, and movement_type must already be set, since it decides how much is
// read: 12 bytes for a spinning object, none for MT_NONE.
void object_movement_fields(ByteStream& io, object& obj) {
    if (obj.movement_type == MT_SPINNING)
        io.vector(obj.mtype.spin_rate);
    if (obj.movement_type != MT_PHYSICS)
        return;
    phys_info& physics = obj.mtype.phys_info;
    io.vector(physics.velocity);
    io.vector(physics.thrust);
    io.i32(physics.mass);
    io.i32(physics.drag);
    io.i32(physics.brakes);
    io.vector(physics.rot_velocity);
    io.vector(physics.rot_thrust);
    io.i16(physics.turn_roll);
    io.u16(physics.flags);
}

void object_model_fields(ByteStream& io, pobj_info& model) {
    io.i32(model.model_num);
    for (vm_angles& joint : model.anim_angles)
        io.angles(joint);
    io.i32(model.subobj_flags);
    io.i32(model.tmap_override);
}

void object_vclip_fields(ByteStream& io, vclip_info& clip) {
    io.i32(clip.vclip_num);
    io.i32(clip.frame_time);
    io.i8(clip.frame_num);
}

void ai_info_head_fields(ByteStream& io, ai_info& ai) {
    io.u8(ai.behaviour);
    io.i8(ai.GUN_NUM);
    io.i8(ai.CURRENT_STATE);
    io.i8(ai.GOAL_STATE);
    io.i8(ai.PATH_DIR);
    // Each game has its own flag at this place; the fields after it depend on its staying between
    // PATH_DIR and DOOR_SIDE.
    ai_info_own_flag_field(io, ai);
    io.i8(ai.DOOR_SIDE);
    io.i8(ai.IS_CLOAKED);
    io.u8(ai.SKIP_FRAMES);
    io.i8(ai.REMOTE_OWNER);
    io.i8(ai.REMOTE_SLOT_NUM);
    io.i8(ai.spare);
    io.i16(ai.hide_segment);
    io.i16(ai.path_start);
    io.i16(ai.path_length);
}

void ai_info_fields(ByteStream& io, ai_info& ai) {
    ai_info_head_fields(io, ai);
    ai_info_tail_fields(io, ai);
    // A bad index is mended, not refused: with a path of 5 points, 7 becomes 0. The head must have
    // been read by now, because it brings path_length.
    if (io.reading() && !index_in_range(ai.path_index, ai.path_length))
        ai.path_index = 0;
}

void object_write_saved(const object& obj, ByteWriter& out) {
    // The field functions take references they can write through, so a const object has to be
    // copied even for writing.
    object copy = obj;
    object_record_fields(out, copy, SAVED_OBJECT);
}

void object_read_saved(object& obj, ByteReader& in) {
    // Starting from the present object keeps the values of members that the record does not hold,
    // and a failed read leaves obj as it was.
    object read = obj;
    object_record_fields(in, read, SAVED_OBJECT);
    if (!object_is_sound(read))
        in.fail();
    if (in.ok())
        obj = read;
}

// Tries the least change first: the matrix as it is, then rebuilt, then the segment's own
// orientation, then the identity. Each candidate before the identity must pass the same test, as
// rebuilding cannot rescue every matrix.
vm_matrix object_sound_orientation(const vm_matrix& orient, int segnum) {
    if (orientation_is_sound(orient))
        return orient;
    vm_matrix rebuilt = orient;
    matrix_reorthogonalize(rebuilt);
    if (orientation_is_sound(rebuilt))
        return rebuilt;
    if (segment_exists(segnum)) {
        if (const vm_matrix along_segment = segment_orientation(segnum);
            orientation_is_sound(along_segment))
            return along_segment;
    }
    return vm_identity_matrix;
}

// The type, control and render checks each read the id in their own way, and all must accept it: a
// robot drawn as RT_WEAPON_BITMAP needs an id below both table sizes. The orientation is not
// judged here; object_sound_orientation replaces a bad one instead of refusing the object.
bool object_is_sound(const object& obj) {
    // A free slot's other fields carry no meaning, so they may hold anything.
    if (obj.type == OBJ_NONE)
        return true;
    return segment_exists(obj.segnum) && is_link(obj.next) && is_link(obj.prev) &&
           is_link(obj.attached_obj) && id_suits_type(obj) && contents_are_sound(obj) &&
           control_is_sound(obj) && look_is_sound(obj);
}
