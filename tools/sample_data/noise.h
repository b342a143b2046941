// Randomness that is the same on every run.
#pragma once

#include <cstdint>

namespace sample {

// From 0 to 1, unrelated from one lattice point or seed to the next.
constexpr float hash_noise(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x9e3779b1u + static_cast<uint32_t>(y) * 0x85ebca77u +
                 static_cast<uint32_t>(seed) * 0xc2b2ae3du + 0x27d4eb2fu;
    h = (h ^ h >> 15) * 0x2c1b3c6du;
    h = (h ^ h >> 12) * 0x297a2d39u;
    return static_cast<float>((h ^ h >> 15) >> 8) / (1 << 24);
}

// From 0 to 1, with features about one unit across. Repeats every `period` units.
float smooth_noise(float x, float y, int seed, int period = 1 << 16);

// Layers of smooth noise, each twice as fine and half as strong as the one before.
float fractal_noise(float x, float y, int seed, int octaves, int period = 1 << 16);

}  // namespace sample
