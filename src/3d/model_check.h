// The check that model bytecode passes when it is loaded.
#pragma once

#include <cstdint>
#include <span>

// The sizes of the tables that the model will be drawn with.
struct ModelLimits {
    int points;    // the buffer of `r3d_set_model_points`
    int textures;  // the model's bitmaps
    int angles;    // the animation angles
    int glow_values;
};

// True when the model can be prepared and drawn safely, from its start and from each of the
// `submodel_starts`.
bool r3d_model_is_valid(std::span<const uint8_t> code, const ModelLimits& limits,
                        std::span<const int32_t> submodel_starts = {});
