// The planet's surface around the exit: a height map, drawn as a lit and textured grid.
#pragma once

#include "2d/bitmap.h"
#include "vecmat/vecmat.h"

constexpr int GRID_MAX_SIZE = 256;

inline OwnedBitmap Terrain_bitmap;
inline vm_matrix
    Surface_orient;  // rows run along its forward vector, one beside the other to its right

// False when the map is not square, or too large.
bool terrain_load(const gr_bitmap& height_map);

// The exit lies at the grid point (bmy, bmx). The mine is drawn from that segment, in its turn.
void terrain_draw(const vm_vector& exit_point, int bmx, int bmy, int exit_segnum);
