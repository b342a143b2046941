// The records of the data tables that both games' files store alike, and the tables' checks.
#pragma once

#include <span>

#include "data/data_file.h"
#include "data/polymodel.h"
#include "data/tables.h"

// A byte in which 255 stands for none.
int16_t read_optional_byte(ByteReader& in);

void word_list_fields(ByteStream& io, std::span<uint16_t> list);
void int_list_fields(ByteStream& io, std::span<int> list);
void vector_list_fields(ByteStream& io, std::span<vm_vector> list);

void vclip_fields(ByteStream& io, vclip& clip);
void effect_clip_fields(ByteStream& io, effect_clip& effect);
void wall_clip_fields(ByteStream& io, wall_clip& clip);
void robot_joint_fields(ByteStream& io, robot_joint& joint);
void robot_animations_fields(ByteStream& io, robot_animations& animations);
void robot_contents_fields(ByteStream& io, robot_info& robot);
void weapon_shot_fields(ByteStream& io, weapon_info& weapon);  // from its bitmap to its picture
void powerup_type_fields(ByteStream& io, powerup_type_info& powerup);
void player_ship_fields(ByteStream& io, player_ship& ship);

// The headers of `count` models, then their bytecode, which is checked.
void polymodel_read(DataFile& file, int count, int first);

// Reads and checks Bitmap_xlat.
void bitmap_translation_read(DataFile& file);

// Once everything is read: fatal when an entry names what no table holds; past its table's count
// such an entry is just cleared. Slots of Vclips without frames get the placeholder bitmap, so that
// every clip number can be played.
void tables_check(const DataFile& file);
