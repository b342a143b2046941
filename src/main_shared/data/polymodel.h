// Polygon models: their bytecode, submodel tree and bounds.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules.h"
#include "vecmat/vecmat.h"

template <typename T>
using per_submodel = std::array<T, MAX_SUBMODELS>;

constexpr int NO_PARENT_SUBMODEL = 255;

// What the loaders let a model use.
constexpr int MAX_MODEL_POINTS = 1000;
constexpr int MAX_MODEL_GLOW_VALUES = 2;

struct polymodel {
    int n_models;
    std::vector<uint8_t> model_data;
    per_submodel<int> submodel_ptrs;  // byte offsets into model_data
    per_submodel<vm_vector> submodel_offsets, submodel_norms, submodel_pnts;
    per_submodel<fix> submodel_rads;
    per_submodel<uint8_t> submodel_parents;
    per_submodel<vm_vector> submodel_mins, submodel_maxs;
    vm_vector mins, maxs;
    fix rad;
    uint8_t n_textures;
    uint16_t first_texture;
    uint8_t simpler_model;  // its number + 1; 0 for none
};

inline int N_polygon_models;
inline std::array<polymodel, MAX_POLYGON_MODELS> Polygon_models;

// The model shown while one of model n dies, and afterwards; -1 for none.
inline std::array<int, MAX_POLYGON_MODELS> Dying_models;
inline std::array<int, MAX_POLYGON_MODELS> Dead_models;

inline bool model_exists(int model_num) {
    return model_num >= 0 && model_num < N_polygon_models &&
           !Polygon_models[model_num].model_data.empty();
}

void reset_polymodels();
