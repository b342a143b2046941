// How far apart two points are by way of the mine's passages.
#pragma once

#include "vecmat/vecmat.h"

// Segments on the path last found: 0 the same, 1 neighbours, 1000 not connected.
inline int Segment_path_length;

// Crosses the sides that have one of the WID_ bits of the mask; -1 when there is no way. A depth of
// -1 is unlimited.
fix segment_path_distance(const vm_vector& p0, int seg0, const vm_vector& p1, int seg1,
                          int max_depth, int wid_mask);

constexpr int PATH_NOT_CONNECTED = 1000;

// The search behind each game's segment_path_distance, without its short cuts.
fix segment_path_search(const vm_vector& p0, int seg0, const vm_vector& p1, int seg1, int max_depth,
                        int wid_mask);

// Where PATH_DISTANCES_ARE_CACHED: for when a wall gives way.
void path_distance_cache_flush();
