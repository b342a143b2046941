// What lies outside the level's exit, as its ".END" file describes it.
#pragma once

#include <optional>

#include "2d/bitmap.h"
#include "vecmat/vecmat.h"

struct exit_scene {
    int exit_segnum, exit_side;
    vm_vector side_exit_point;    // the middle of the opening
    vm_vector ground_exit_point;  // on the ground below the last segment
    int exit_point_bmx, exit_point_bmy;

    OwnedBitmap satellite_bitmap;
    vm_vector satellite_pos;
    vm_vector satellite_upvec;  // as long as it is high
    fix satellite_size;
    vm_vector station_pos;
};

// Empty for a level that ends without a flight.
inline std::optional<exit_scene> Exit_scene;
