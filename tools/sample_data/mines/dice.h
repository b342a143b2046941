// Seeded choices that come out the same with every standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "sample_data/mines/point3.h"

namespace sample {

class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}

    // count must not be 0, as the remainder would divide by zero.
    int below(size_t count) { return static_cast<int>(next() % count); }
    bool one_in(int count) { return below(count) == 0; }
    // A draw of 0 gives -limit, 2147483648 gives 0, and the largest stays just short of limit.
    double within(double limit) { return limit * (next() / 2147483648.0 - 1); }
    // Braces evaluate from left to right, so x, y and z take their draws in a fixed order.
    Point3 within(Point3 limits) { return {within(limits.x), within(limits.y), within(limits.z)}; }
    auto pick(const auto& choices) { return choices[below(std::size(choices))]; }

    void shuffle(auto& items) {
        for (size_t left = std::size(items); left > 1; --left)
            std::swap(items[left - 1], items[below(left)]);
    }

private:
    // The state wraps modulo 2^64, as unsigned arithmetic does.
    uint32_t next() {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        const uint64_t mixed = (state_ ^ state_ >> 29) * 0xBF58476D1CE4E5B9u;
        return static_cast<uint32_t>(mixed >> 32);
    }

    uint64_t state_;
};

}  // namespace sample
