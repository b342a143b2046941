// The heaviest mine that the games load.
#pragma once

#include "sample_data/mines/mine.h"

namespace sample {

// One warped, lamp-lit hall of 900 segments with 349 objects: the ship at the middle of one end, 7
// more starts, the reactor, 100 robots that both games know, and powerups.
Mine largest_mine();

}  // namespace sample
