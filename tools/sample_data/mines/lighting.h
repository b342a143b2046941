// Baked light.
#pragma once

#include "sample_data/mines/mine.h"

namespace sample {

// Lights every corner and segment from the sides whose textures give light, on top of `ambient`,
// and records in `mine.lamps` what each overlay lamp adds, so that the second game can put it out.
void bake_light(Mine& mine, double ambient);

}  // namespace sample
