/*
 * Blends hashed lattice values into smooth, repeating noise, and stacks layers of it for finer
 * detail.
 */
#include "sample_data/noise.h"

#include <cmath>

namespace sample {

float smooth_noise(float x, float y, int seed, int period) {
    struct Axis {
        int low;
        int high;
        float share;
    };
    const auto split = [period](float position) {
        // The cast rounds towards zero, so negative positions go one cell lower: -0.25 lies in
        // cell -1 with t = 0.75.
        const int cell = static_cast<int>(position) - (position < 0 ? 1 : 0);
        const float t = position - cell;
        const int rest = cell % period;
        const int low = rest < 0 ? rest + period : rest;
        return Axis{low, low + 1 == period ? 0 : low + 1, t * t * (3 - 2 * t)};
    };
    const Axis across = split(x);
    const Axis down = split(y);
    const auto row = [&](int j) {
        const float left = hash_noise(across.low, j, seed);
        return left + (hash_noise(across.high, j, seed) - left) * across.share;
    };
    const float top = row(down.low);
    return top + (row(down.high) - top) * down.share;
}

float fractal_noise(float x, float y, int seed, int octaves, int period) {
    float sum = 0;
    float total = 0;
    for (int octave = 0; octave < octaves; octave++) {
        const int fineness = 1 << octave;
        // The period grows with the fineness, so all layers repeat together.
        sum +=
            smooth_noise(x * fineness, y * fineness, seed + octave, period * fineness) / fineness;
        total += 1.0f / fineness;
    }
    // Dividing by the summed weights, 1.75 for three layers, keeps the range. `octaves` must be at
    // least 1.
    return sum / total;
}

}  // namespace sample
