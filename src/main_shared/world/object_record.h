// The 264-byte object record of saved games, and the checks that any object from outside must pass.
#pragma once

#include "misc/bytes.h"
#include "world/object.h"

// The two parts in whose order a packet's record differs from a saved game's.
struct object_layout {
    void (*orientation_fields)(ByteStream&, vm_matrix&);
    void (*ai_fields)(ByteStream&, ai_info&);
};

void object_record_fields(ByteStream& io, object& obj, const object_layout& layout);

void object_write_saved(const object& obj, ByteWriter& out);

// Sets only the fields that the record carries. Fails the stream when the object is not sound.
void object_read_saved(object& obj, ByteReader& in);

// Every number in it that will index a table lies inside that table. For objects from levels, saved
// games, packets and demos.
bool object_is_sound(const object& obj);

// The orientation as read when its rows are of about unit length and at about right angles. Else
// it is rebuilt from its own forward and up rows, and failing that (no forward at all) it is the
// segment's, or the identity when the segment is not known. For orientations from levels and saved
// games.
vm_matrix object_sound_orientation(const vm_matrix& orient, int segnum);

// The fields that level files and saved games store alike.
void object_pose_fields(ByteStream& io, object& obj);
void object_movement_fields(ByteStream& io, object& obj);
void object_model_fields(ByteStream& io, pobj_info& model);
void object_vclip_fields(ByteStream& io, vclip_info& clip);
void ai_info_head_fields(ByteStream& io, ai_info& ai);  // up to the length of the path

void ai_info_fields(ByteStream& io, ai_info& ai);

// Each game's own.
void ai_info_own_flag_field(ByteStream& io, ai_info& ai);  // the fifth flag byte
void ai_info_tail_fields(ByteStream& io, ai_info& ai);
void powerup_info_fields(ByteStream& io, powerup_info& powerup);
bool fixture_id_is_sound(object_type type, int id);  // of a reactor or a marker
