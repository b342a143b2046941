// The records of the data tables that both games' files store alike, and the tables' checks.
#pragma once

#include <span>

#include "data/data_file.h"
#include "data/polymodel.h"
#include "data/tables.h"

// A byte in which 255 stands for none.
int16_t read_optional_byte(ByteReader& in);

void vclip_fields(ByteStream& io, vclip& clip);
void effect_clip_fields(ByteStream& io, effect_clip& effect);
void wall_clip_fields(ByteStream& io, wall_clip& clip);
void robot_joint_fields(ByteStream& io, robot_joint& joint);
void joint_lists_fields(ByteStream& io, std::span<joint_list> lists);
void powerup_type_fields(ByteStream& io, powerup_type_info& powerup);
void player_ship_fields(ByteStream& io, player_ship& ship);

// The headers of `count` models, then their bytecode, which is checked.
void polymodel_read(DataFile& file, int count, int first);

// Once everything is read: fatal when an entry names what no table holds. Slots of Vclips without
// frames get the placeholder bitmap, so that every clip number can be played.
void tables_check(const DataFile& file);
