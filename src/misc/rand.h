// Pseudo-random numbers. Machines that seed alike draw alike, which network games rely on.
#pragma once

#include <cstdint>

constexpr int RAND_NEXT_MAX = 0x7FFF;

class RandomGenerator {
public:
    constexpr explicit RandomGenerator(uint32_t seed = 1) : state_(seed) {}

    constexpr void seed(uint32_t value) { state_ = value; }

    // 0 to RAND_NEXT_MAX.
    constexpr int next() {
        state_ = state_ * 1103515245 + 12345;
        return static_cast<int>(state_ >> 16) & RAND_NEXT_MAX;
    }

private:
    uint32_t state_;
};

// The generator that the whole program shares.
inline RandomGenerator Shared_random;

inline int rand_next() {
    return Shared_random.next();
}

inline void rand_seed(uint32_t seed) {
    Shared_random.seed(seed);
}

// The whole part of a 16.16 number, and one more by the chance of its fraction.
inline int rand_round(int32_t value) {
    return (value >> 16) + (2 * rand_next() < (value & 0xFFFF) ? 1 : 0);
}
