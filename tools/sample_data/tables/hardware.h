// The shapes of things that are not robots, for models, powerups and icons alike.
#pragma once

#include "sample_data/tables/design.h"

namespace sample {

// As in the kill list.
constexpr Colour PLAYER_COLOURS[] = {
    mix(BLUE, WHITE, 0.2f), RED, GREEN * 0.75f, MAGENTA, ORANGE, RUST, MOSS, YELLOW};

Design ship_design(Colour colour);

// These fit a sphere of radius 1 and point along z.
Solids cannon_shape(int weapon);
Solids missile_shape(int weapon);
Solids mine_shape(Colour colour);
Solids flag_shape(Colour colour);

}  // namespace sample
