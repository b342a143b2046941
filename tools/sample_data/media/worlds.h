// The places that the screens and movies show.
#pragma once

#include "sample_data/media/scene.h"

namespace sample {

constexpr Planet HOME_WORLD{BLUE * 0.8f, MOSS};
constexpr Planet GREY_MOON{WHITE * 0.45f, WHITE * 0.85f};
constexpr Planet MINING_WORLD{RUST * 0.65f, RUST * 1.15f};

}  // namespace sample
