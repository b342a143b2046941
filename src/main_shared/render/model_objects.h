// How the objects that are polygon models shine.
#pragma once

#include <array>

#include "data/polymodel.h"
#include "world/object.h"

// What a model is drawn with, apart from its textures.
struct model_shine {
    fix light;
    std::array<fix, MAX_MODEL_GLOW_VALUES> glow;  // engine, headlight

    model_shine dimmed(fix scale) const {
        return {fix_mul(light, scale), {fix_mul(glow[0], scale), glow[1]}};
    }
};

fix engine_glow(const object& obj);

// Each game's own.
model_shine object_shine(const object& obj);
