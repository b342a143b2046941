// Round, glowing things that more than one table shows. `phase` runs from 0 to 1 and loops.
#pragma once

#include "sample_data/image.h"

namespace sample {

// A glassy sphere with bands that drift round it.
Image orb(Colour colour, float phase, int size);

// A white-hot ball with a flickering edge.
Image glow_ball(Colour colour, float phase);

}  // namespace sample
