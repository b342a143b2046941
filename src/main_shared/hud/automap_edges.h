// The automap's wire frame: the edges at which the known mine bends.
#pragma once

#include "vecmat/fix.h"
#include "world/wall.h"

constexpr fix AUTOMAP_FAR_DISTANCE = 1000.0_fix;

// Of the visited segments, or of all.
void automap_build_edges(bool whole_mine);

// Hides the edges of segments that Automap_visited numbers deeper than this.
void automap_limit_depth(int limit);

// Into the current 3D frame.
void automap_draw_edges();

// Each game's own.
bool automap_marks_secret_exit(const wall& w);
