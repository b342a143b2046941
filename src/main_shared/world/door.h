// Doors on the move.
#pragma once

#include <array>
#include <cstdint>

#include "misc/bytes.h"
#include "rules.h"

struct active_door {
    int n_parts;  // 2 with a linked wall
    std::array<int16_t, 2> front_wallnum, back_wallnum;
    fix time;
};

inline std::array<active_door, MAX_DOORS> Active_doors;
inline int Num_open_doors;

void door_open(int segnum, int sidenum);

void active_door_fields(ByteStream& io, active_door& door);
void active_door_read_saved(active_door& door, ByteReader& in);
void active_door_write_saved(const active_door& door, ByteWriter& out);
