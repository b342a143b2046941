// The scene of the pictures that have been checked by eye.
#pragma once

#include "sample_data/mines/mine.h"

namespace test {

// A lamp-lit room with no flat side, and a passage behind a grate. No texture in it is animated.
sample::Mine showroom();

// For scripts.
void set_the_scene();
// Undoes whatever the frames so far have moved.
void turn_back_time();

}  // namespace test
