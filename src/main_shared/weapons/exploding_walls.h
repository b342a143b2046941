// Blasted walls, which go up in a second of fireballs.
#pragma once

#include <array>

#include "vecmat/fix.h"

struct exploding_wall {
    int segnum;  // -1 for a free entry
    int sidenum;
    fix time;
};

constexpr int MAX_EXPLODING_WALLS = 10;

inline std::array<exploding_wall, MAX_EXPLODING_WALLS> Exploding_walls;

void exploding_walls_init();
// False when every entry is in use.
bool exploding_wall_start(int segnum, int sidenum);
// True while the wall of that side is bursting, as started from that side.
bool exploding_wall_at(int segnum, int sidenum);
void exploding_walls_frame();
