// Doors on the move.
#pragma once

#include <array>
#include <cstdint>

#include "misc/bytes.h"
#include "world/wall_pair.h"

struct active_door {
    int n_parts;  // 2 with a linked wall
    std::array<int16_t, 2> front_wallnum, back_wallnum;
    fix time;
};

inline std::array<active_door, MAX_DOORS> Active_doors;
inline int Num_open_doors;

// An automatic door closes this long after it began to open.
constexpr fix DOOR_WAIT_TIME = 5.0_fix;

void door_open(int segnum, int sidenum);

// The steps that each game's walls_frame_update is made of. Doors are named by their place in
// Active_doors, which they leave when they come to rest.

// Takes the linked wall along. Nothing happens when the table is full.
void door_start_moving(const wall_pair& pair, wall_state direction, bool reverse);
void door_step_open(int index);
void door_step_close(int index);
void active_door_remove(int index);
bool doorway_is_free(const wall_pair& pair);

void active_door_fields(ByteStream& io, active_door& door);
void active_door_read_saved(active_door& door, ByteReader& in);
void active_door_write_saved(const active_door& door, ByteWriter& out);
