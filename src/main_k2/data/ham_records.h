// The records that only the second game's table files have.
#pragma once

#include "data/table_records.h"

void tmap_info_fields(ByteStream& io, tmap_info& texture);
void reactor_fields(ByteStream& io, reactor& core);

// Each reads `count` records into the entries from `first` on.
void robot_info_read(DataFile& file, int count, int first);
void robot_joints_read(DataFile& file, int count, int first);
void weapon_info_read(DataFile& file, int count, int first);

// Headers, bytecode, then the dying and the dead models.
void ham_read_models(DataFile& file, int count, int first);

// tables_check, and the same for the second game's own fields and tables.
void ham_check_tables(const DataFile& file);
