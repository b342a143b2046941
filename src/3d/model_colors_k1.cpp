#include "3d/model_colors.h"

// The word is the palette index itself, and a glow waits for the next textured polygon.
std::optional<int> model_flat_color(uint16_t color_word, std::optional<fix>& /*glow*/) {
    return color_word;
}
