// How the interpreter colours a model's flat polygons.
#pragma once

#include <cstdint>
#include <optional>

#include "vecmat/fix.h"

// Each game's own: the palette index for a polygon's colour word, or nothing when the polygon is
// not to be drawn. `glow` is the pending glow value, and is cleared when the polygon uses it up.
std::optional<int> model_flat_color(uint16_t color_word, std::optional<fix>& glow);
