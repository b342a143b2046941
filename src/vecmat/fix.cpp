#include "vecmat/fix.h"

#include <array>
#include <numbers>

namespace {

constexpr double RADIANS_PER_ANGLE_UNIT = 2 * std::numbers::pi / 0x10000;

// The tables are made by the compiler, so they are the same on every machine.
consteval double exact_sine(double angle) {
    const double x = angle * RADIANS_PER_ANGLE_UNIT;
    double sum = 0;
    double term = x;
    for (int power = 1; term > 1e-18 || term < -1e-18; power += 2) {
        sum += term;
        term *= -x * x / ((power + 1) * (power + 2));
    }
    return sum;
}

// The angle nearest to the arc sine, found bit by bit.
consteval int nearest_arc_sine(double sine) {
    int angle = 0;
    for (int bit = QUARTER_TURN; bit > 0; bit >>= 1) {
        if (angle + bit <= QUARTER_TURN && exact_sine(angle + bit - 0.5) <= sine)
            angle += bit;
    }
    return angle;
}

// 256 steps a turn, 16384 for 1.0. The extra quarter turn serves the cosine without wrapping.
constexpr int COSINE_OFFSET = 64;
constexpr auto SINES = []() consteval {
    std::array<int16_t, 256 + COSINE_OFFSET + 1> table{};
    for (size_t i = 0; i < table.size(); ++i) {
        const double scaled = exact_sine(static_cast<double>(i % 256 * 256)) * 16384;
        table[i] = static_cast<int16_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    }
    return table;
}
();

using ArcTable = std::array<uint16_t, 257>;  // for 0..1 in 256 steps

constexpr auto ARC_SINES = []() consteval {
    ArcTable table{};
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint16_t>(nearest_arc_sine(static_cast<double>(i) / 256));
    return table;
}
();

constexpr auto ARC_COSINES = []() consteval {
    ArcTable table = ARC_SINES;
    for (uint16_t& angle : table)
        angle = static_cast<uint16_t>(QUARTER_TURN - angle);
    return table;
}
();

// Whole square roots, but never 0: a guess is a divisor.
constexpr auto ROOT_GUESSES = []() consteval {
    std::array<uint8_t, 256> table{};
    uint8_t root = 1;
    for (int i = 0; i < 256; ++i) {
        if (i == (root + 1) * (root + 1))
            ++root;
        table[i] = root;
    }
    return table;
}
();

fix interpolated_sine(int step, int fraction) {
    return 4 * SINES[step] + (((SINES[step + 1] - SINES[step]) * fraction >> 6) & ~3);
}

int look_up_arc(const ArcTable& table, fix v) {
    const uint32_t magnitude = fix_magnitude(v);
    if (magnitude >= F1_0)
        return table.back();
    const uint32_t step = magnitude >> 8;
    const int fraction = static_cast<int>(magnitude & 0xFF);
    return table[step] + ((table[step + 1] - table[step]) * fraction >> 8);
}

// Four bits for each byte above the lowest that is in use.
int root_shift(uint32_t word) {
    return word >> 24 ? 12 : word >> 16 ? 8 : word >> 8 ? 4 : 0;
}

uint32_t guess_root(uint32_t word, int shift) {
    return uint32_t{ROOT_GUESSES[word >> shift & 0xFF]} << shift;
}

}  // namespace

SinCos fix_sincos(int angle) {
    const int step = angle >> 8 & 0xFF;
    const int fraction = angle & 0xFF;
    return {interpolated_sine(step, fraction), interpolated_sine(step + COSINE_OFFSET, fraction)};
}

SinCos fix_sincos_fast(int angle) {
    const int step = angle >> 8 & 0xFF;
    return {4 * SINES[step], 4 * SINES[step + COSINE_OFFSET]};
}

fix_angle fix_asin(fix v) {
    const int angle = look_up_arc(ARC_SINES, v);
    return static_cast<fix_angle>(v < 0 ? -angle : angle);
}

fix_angle fix_acos(fix v) {
    const int angle = look_up_arc(ARC_COSINES, v);
    return static_cast<fix_angle>(v < 0 ? HALF_TURN - angle : angle);
}

fix_angle fix_atan2(fix cos, fix sin) {
    const int64_t radius = isqrt64(int64_t{cos} * cos + int64_t{sin} * sin);
    if (radius == 0)
        return 0;

    // The smaller ratio is looked up: the tables are coarse near 1.
    if (fix_magnitude(sin) < fix_magnitude(cos)) {
        const fix_angle angle = fix_asin(static_cast<fix>(int64_t{sin} * F1_0 / radius));
        return static_cast<fix_angle>(cos < 0 ? HALF_TURN - angle : angle);
    }
    const fix_angle angle = fix_acos(static_cast<fix>(int64_t{cos} * F1_0 / radius));
    return static_cast<fix_angle>(sin < 0 ? -angle : angle);
}

fix fix_sqrt(fix a) {
    return isqrt32(a) << 8;
}

// These roots round in a way of their own, and every length in the game depends on it: they
// cannot be swapped for a library's.
uint16_t isqrt32(int32_t a) {
    if (a <= 0)
        return 0;
    const auto square = static_cast<uint32_t>(a);
    uint32_t root = guess_root(square, root_shift(square));
    for (int step = 0; step < 2; ++step)
        root = (root + square / root) / 2;

    for (;;) {
        const uint32_t quotient = square / root;
        if (quotient == root)
            return static_cast<uint16_t>(root);
        const uint32_t mean = (quotient + root) / 2;
        if (mean == quotient || mean == root)
            return static_cast<uint16_t>(mean + (square % mean != 0));
        root = mean;
    }
}

uint32_t isqrt64(int64_t a) {
    if (a < FIX_MAX)
        return a < 0 ? 0 : isqrt32(static_cast<int32_t>(a));
    const auto square = static_cast<uint64_t>(a);
    const auto high = static_cast<uint32_t>(square >> 32);

    // The first guess can be far too small, so the early quotients need more than 32 bits.
    uint64_t root = guess_root(high, root_shift(high) + 16);
    for (int step = 0; step < 3; ++step)
        root = (root + square / root) >> 1;

    for (;;) {
        const uint64_t quotient = square / root;
        if (quotient == root)
            return static_cast<uint32_t>(root);
        const uint64_t mean = (root >> 1) + (quotient >> 1);
        if (mean == quotient || mean == root)
            return static_cast<uint32_t>(mean + (square % mean != 0));
        root = mean;
    }
}
