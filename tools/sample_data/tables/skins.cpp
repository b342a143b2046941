/*
 * Computes the bitmap for a model's surface from its pattern and colour. skin_image picks the
 * recipe: simple patterns are a formula for each pixel, others start from a blank texture and draw
 * layers over it, where later steps cover earlier ones. Only CORE and GATE use the phase.
 */
#include "sample_data/tables/skins.h"

#include "sample_data/tables/shading.h"

namespace sample {
namespace {

Image plating(Colour colour) {
    Image image = blank_texture(colour * 1.05f);
    image.noise(WHOLE, 0.14f, 4, 71);
    image.bevel(WHOLE, 3, 0.35f);
    // A second bevel with a negative size frames a panel inside the plate; the slots below start
    // at y = 43, clear of its end at 36.
    image.bevel({12, 10, 40, 26}, -2, 0.25f);
    for (int y = 43; y < 56; y += 5)
        image.shade({18, y, 28, 2}, 0.55f);
    add_rivets(image, WHOLE.inset(7));
    return image;
}

Image striped(Colour colour) {
    Image image = blank_texture(colour * 1.05f);
    image.fill({0, 22, 64, 12}, WHITE * 0.9f);
    image.fill({0, 38, 64, 4}, WHITE * 0.9f);
    image.noise(WHOLE, 0.1f, 4, 72);
    image.bevel(WHOLE, 3, 0.35f);
    return image;
}

Image machinery(Colour colour) {
    // The squared wave has two crests in each turn, so 5 turns make 10 ridges down the picture.
    // Brightness falls by 0.25 towards the left and right edges.
    Image image = texture([&](float u, float v) {
        return colour * (0.7f + 0.35f * wave(v * 5) * wave(v * 5) - 0.25f * std::abs(2 * u - 1));
    });
    image.bevel(WHOLE, 2);
    return image;
}

Image tubes(Colour colour) {
    Image image = blank_texture(colour);
    image.bevel(WHOLE, 3);
    // The red discs must follow the black ones, which would otherwise cover them.
    for (const Point mouth : {Point{19, 19}, {45, 19}, {19, 45}, {45, 45}}) {
        image.disc(mouth, 11, BLACK);
        image.disc(mouth, 6, RED * 0.8f);
    }
    return image;
}

Image lit_slit(Colour colour) {
    Image image = blank_texture(STEEL * 0.2f);
    image.fill({5, 20, 54, 24}, colour * 0.45f);
    image.line({13, 30}, {25, 34}, hot(colour, 0.8f), 11);
    image.line({51, 30}, {39, 34}, hot(colour, 0.8f), 11);
    return image;
}

}  // namespace

Image skin_image(Skin skin, float phase) {
    const Colour colour = skin.colour;
    switch (skin.pattern) {
    case Pattern::LIGHT:
        return blank_texture(colour);
    case Pattern::PAINT:
        return texture([&](float u, float) { return colour * (1 - 0.3f * std::abs(u - 0.4f)); });
    case Pattern::PLATE:
        return plating(colour);
    case Pattern::STRIPE:
        return striped(colour);
    case Pattern::MACHINERY:
        return machinery(colour);
    case Pattern::HAZARD:
        return texture([](float u, float v) { return hazard_stripes(2 * (u + v)); });
    case Pattern::TUBES:
        return tubes(colour);
    case Pattern::GLASS:
        return texture(
            [&](float u, float v) { return colour * (0.45f + 0.25f * wave(u + v / 2)); });
    case Pattern::VISOR:
        return lit_slit(colour);
    case Pattern::EYE:
    case Pattern::ENGINE:
        return texture([&](float u, float v) {
            const float r = radius_at(u, v);
            // Heat is 1.1 in the middle, which hot() clamps to white, reaches the pure colour at r
            // = 0.5 and has dropped to 0.32 at the steel rim.
            return r > 0.78f ? STEEL * 0.22f : hot(colour, 1.1f - r);
        });
    case Pattern::CORE:
        return texture([&](float u, float v) {
            // Noise and wave both repeat after 1, so opposite edges match and a phase of 1 gives
            // the picture of phase 0.
            return hot(colour, 0.62f + 0.3f * wave(v + phase + tiled_noise(u, v, 3, 73)));
        });
    case Pattern::GATE:
        return texture([&](float u, float v) {
            const float r = radius_at(u, v);
            // turn_at jumps from 1 to 0 at the left; a whole factor such as 2 hides that seam.
            return hot(colour, 0.8f - 0.5f * r + 0.25f * wave(2 * r + phase + 2 * turn_at(u, v)));
        });
    }
    return blank_texture(colour);
}

}  // namespace sample
