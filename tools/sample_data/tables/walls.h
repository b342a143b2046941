// Wall pictures that doors and the hoard game build on.
#pragma once

#include "sample_data/image.h"

namespace sample {

Image grey_rock();
Image brown_rock();
Image panelling(Colour colour);
Image goal_wall(Colour colour, float phase);

// How far a point is from the nearest crack of a tiling pattern of `cells` by `cells` shards.
struct Shard {
    float to_edge = 0;  // in cells
    float shade = 0;    // the shard's own number from 0 to 1
};

Shard shard_at(float u, float v, int cells, int seed);

}  // namespace sample
