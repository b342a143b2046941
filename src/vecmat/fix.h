// 16.16 fixed-point numbers and 16-bit angles.
#pragma once

#include <cstdint>
#include <optional>

using fix = int32_t;
using fix_angle = int16_t;  // 0x10000 is one full turn

constexpr fix F1_0 = 0x10000;
constexpr fix FIX_MAX = 0x7FFFFFFF;

constexpr fix_angle QUARTER_TURN = 0x4000;
constexpr fix_angle HALF_TURN = -0x8000;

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

// a * b / c, and the smallest positive value when c is 0.
constexpr fix fix_muldiv_guarded(fix a, fix b, fix c) {
    return c == 0 ? 1 : fix_mul_div(a, b, c);
}

// a / b, and the smallest positive value when b is 0.
constexpr fix fix_div_guarded(fix a, fix b) {
    return fix_muldiv_guarded(a, F1_0, b);
}

// a * b / c, or nothing when the quotient might not fit or c is not positive.
constexpr std::optional<fix> fix_muldiv_checked(fix a, fix b, fix c) {
    const int64_t product = int64_t{a} * b;
    const int64_t high = product >> 32;
    if (2 * (high < 0 ? -high : high) + (product >> 31 & 1) >= c)
        return std::nullopt;
    return static_cast<fix>(product / c);
}

// The absolute value, which exists for the most negative number too.
constexpr uint32_t fix_magnitude(fix a) {
    return static_cast<uint32_t>(a < 0 ? -a : a);
}

// Products are summed exactly in 64 bits and brought back once, with `int64_to_fix`.
constexpr void int64_mul_add(int64_t& sum, fix a, fix b) {
    sum += int64_t{a} * b;
}

// Saturates only when the overflow would change the sign.
constexpr fix int64_to_fix(int64_t sum) {
    const auto result = static_cast<fix>(sum >> 16);
    if ((result ^ sum) < 0) [[unlikely]]
        return sum < 0 ? -FIX_MAX : FIX_MAX;
    return result;
}

struct SinCos {
    fix sin, cos;
};

// Only the low 16 bits of an angle count.
SinCos fix_sincos(int angle);
SinCos fix_sincos_fast(int angle);  // in 256 steps a turn, without interpolation

// Values beyond -1..1 count as -1 or 1. A half turn comes back as `HALF_TURN`, which is negative.
fix_angle fix_asin(fix v);
fix_angle fix_acos(fix v);

// The angle whose cosine and sine are in the given proportion. The cosine comes first.
fix_angle fix_atan2(fix cos, fix sin);

// All give 0 for a negative argument, and may be one above or below the nearest root.
fix fix_sqrt(fix a);
uint16_t isqrt32(int32_t a);
uint32_t isqrt64(int64_t a);
