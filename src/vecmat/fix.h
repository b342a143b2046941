// 16.16 fixed-point numbers and 16-bit angles.
#pragma once

#include <cstdint>

using fix = int32_t;
using fix_angle = int16_t;  // 0x10000 is one full turn

constexpr fix F1_0 = 0x10000;

// 0.25_fix. The fraction is truncated: 0.1_fix is 6553.
consteval fix operator""_fix(long double value) {
    return static_cast<fix>(value * F1_0);
}

constexpr fix fix_from_int(int n) {
    return n * F1_0;
}

// Rounds toward minus infinity.
constexpr int fix_to_int(fix a) {
    return a >> 16;
}

// Rounds toward minus infinity and wraps on overflow.
constexpr fix fix_mul(fix a, fix b) {
    return static_cast<fix>(int64_t{a} * b >> 16);
}

// Truncates toward zero. The divisor must not be 0.
constexpr fix fix_div(fix a, fix b) {
    return static_cast<fix>(int64_t{a} * F1_0 / b);
}

// a * b / c with a 64-bit product. The divisor must not be 0.
constexpr fix fix_mul_div(fix a, fix b, fix c) {
    return static_cast<fix>(int64_t{a} * b / c);
}
