// The surfaces of models.
#pragma once

#include "sample_data/image.h"

namespace sample {

enum class Pattern {
    LIGHT,  // one unlit colour, and no bitmap
    PAINT,
    PLATE,
    STRIPE,
    MACHINERY,
    HAZARD,
    TUBES,
    GLASS,
    // From here on they shine in the dark.
    EYE,
    VISOR,
    ENGINE,
    CORE,  // animated
    GATE,  // animated while a boss gates
};

struct Skin {
    Pattern pattern = Pattern::PAINT;
    Colour colour;

    bool shines() const { return pattern == Pattern::LIGHT || pattern >= Pattern::EYE; }

    bool operator==(const Skin& other) const {
        return pattern == other.pattern && colour.r == other.colour.r &&
               colour.g == other.colour.g && colour.b == other.colour.b;
    }
};

constexpr Skin light(Colour colour) {
    return {Pattern::LIGHT, colour};
}

constexpr Skin paint(Colour colour) {
    return {Pattern::PAINT, colour};
}

constexpr Skin plate(Colour colour) {
    return {Pattern::PLATE, colour};
}

constexpr Skin stripe(Colour colour) {
    return {Pattern::STRIPE, colour};
}

constexpr Skin eye(Colour colour) {
    return {Pattern::EYE, colour};
}

constexpr Skin visor(Colour colour) {
    return {Pattern::VISOR, colour};
}

constexpr Skin core(Colour colour) {
    return {Pattern::CORE, colour};
}

constexpr Skin MACHINERY{Pattern::MACHINERY, STEEL * 0.85f};
constexpr Skin HAZARD{Pattern::HAZARD, YELLOW};
constexpr Skin TUBES{Pattern::TUBES, STEEL};
constexpr Skin GLASS{Pattern::GLASS, CYAN};
constexpr Skin ENGINE{Pattern::ENGINE, ORANGE};
constexpr Skin GATE{Pattern::GATE, MAGENTA};
constexpr Skin CHROME = paint(mix(STEEL, WHITE, 0.33f));

// One picture covers each face.
Image skin_image(Skin skin, float phase = 0);

}  // namespace sample
