// Drawing a polygon model into the current 3D frame.
#pragma once

#include <cstdint>
#include <span>

#include "3d/interp.h"
#include "data/polymodel.h"

// How a model is to look. Each of the lists may be empty.
struct model_look {
    fix light = F1_0;
    std::span<const fix> glow_values = {};
    std::span<const uint16_t> alt_textures = {};  // bitmap indexes, in place of its first ones
};

constexpr int MAX_MODEL_TEXTURES = 255;

// A mask of 0 draws the whole model, or a simpler one when it is far away. Otherwise each submodel
// whose bit is set is drawn centred on the position.
void draw_polymodel(const vm_vector& pos, const vm_matrix& orient,
                    std::span<const vm_angles> anim_angles, int model_num, int submodel_mask,
                    const model_look& look);

// Pages the model's textures in and hands the interpreter its point buffer. The list lasts until
// the next call.
ModelBitmaps model_prepare_drawing(const polymodel& model,
                                   std::span<const uint16_t> alt_textures = {});

inline std::span<uint8_t> submodel_code(polymodel& model, int submodel) {
    return std::span(model.model_data).subspan(model.submodel_ptrs[submodel]);
}
