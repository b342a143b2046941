// Walls that fade away and back.
#pragma once

#include <array>
#include <cstdint>

#include "misc/bytes.h"

struct cloaking_wall {
    int16_t front_wallnum, back_wallnum;
    std::array<fix, 4> front_ls, back_ls;  // the corner lights when the change began
    fix time;
};

constexpr int MAX_CLOAKING_WALLS = 10;

inline std::array<cloaking_wall, MAX_CLOAKING_WALLS> Cloaking_walls;
inline int Num_cloaking_walls;

void wall_start_cloak(int segnum, int sidenum);
void wall_start_decloak(int segnum, int sidenum);
void cloaking_walls_frame();

void cloaking_wall_read_saved(cloaking_wall& w, ByteReader& in);
void cloaking_wall_write_saved(const cloaking_wall& w, ByteWriter& out);
