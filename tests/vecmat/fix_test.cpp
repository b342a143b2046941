/*
 * Pins down the fixed-point arithmetic, mostly by exact values: which way each operation rounds,
 * when it saturates or refuses, and what it returns for zero or extreme input. Sines, arcs and
 * roots are also compared with the standard library's doubles, over every angle or a wide spread
 * of sizes. Angles are counted in units of 1/65536 of a turn.
 */
#include "vecmat/fix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

constexpr fix FIX_MIN = std::numeric_limits<fix>::min();
// Half a turn is 0x8000 units, or pi radians.
constexpr double UNITS_PER_RADIAN = 0x8000 / std::numbers::pi;

TEST(Fix, ProductsRoundDownAndQuotientsTowardZero) {
    // The exact product is -1/65536 of a unit, and rounding down makes it -1 rather than 0.
    EXPECT_EQ(fix_mul(-1, 1), -1);
    EXPECT_EQ(fix_mul(0.5_fix, 0.5_fix), 0.25_fix);
    EXPECT_EQ(fix_div(F1_0, 3.0_fix), 0x5555);
    EXPECT_EQ(fix_div(-F1_0, 3.0_fix), -0x5555);
    // The product, 90000.0, does not fit in a fix, so it must be kept wider until the division.
    EXPECT_EQ(fix_mul_div(30000.0_fix, 3, -6), -15000.0_fix);
    // A divisor of 0 gives 1 instead of a trap.
    EXPECT_EQ(fix_muldiv_guarded(5, 7, 0), 1);
}

TEST(Fix, CheckedQuotientRefusesWhatMightNotFit) {
    EXPECT_EQ(fix_muldiv_checked(-10.0_fix, 160.0_fix, 20.0_fix), -80.0_fix);
    // The product is 2^32. A third of it still fits, while half of it is 2^31, one more than
    // FIX_MAX.
    EXPECT_EQ(fix_muldiv_checked(0x10000, 0x10000, 3), 0x55555555);
    EXPECT_FALSE(fix_muldiv_checked(0x10000, 0x10000, 2));
    EXPECT_FALSE(fix_muldiv_checked(0, 0, 0));
    // A negative divisor is refused even though the quotient, 0, would fit.
    EXPECT_FALSE(fix_muldiv_checked(1, 1, -5));
    EXPECT_FALSE(fix_muldiv_checked(FIX_MIN, FIX_MIN, FIX_MAX));
}

TEST(Fix, SumsSaturateOnlyWhenTheSignWouldFlip) {
    constexpr int64_t LIMIT = int64_t{1} << 47;
    EXPECT_EQ(int64_to_fix(LIMIT), FIX_MAX);
    EXPECT_EQ(int64_to_fix(-LIMIT), FIX_MIN);
    // Shifted down, this is -2^31 - 1, whose low 32 bits are positive. The flipped sign is
    // noticed, and the result is -FIX_MAX, not FIX_MIN.
    EXPECT_EQ(int64_to_fix(-LIMIT - F1_0), FIX_MIN + 1);
    // This is 2^34 after the shift. Its low 32 bits are 0, no sign flips, and the overflow goes
    // through as 0.
    EXPECT_EQ(int64_to_fix(LIMIT * 8), 0);
}

TEST(Fix, TablesHoldTheRoundedFunctions) {
    for (int i = 0; i < 256; ++i) {
        const double radians = i * 256 / UNITS_PER_RADIAN;
        // The low byte of the angle is ignored, so adding 255 reads the same entry. Entries have
        // 14 bits of fraction and are multiplied by 4.
        EXPECT_EQ(fix_sincos_fast(i * 256 + 255).sin, 4 * std::lround(std::sin(radians) * 16384));
        EXPECT_EQ(fix_sincos_fast(i * 256).cos, 4 * std::lround(std::cos(radians) * 16384));
        EXPECT_EQ(fix_asin(i * 256), std::lround(std::asin(i / 256.0) * UNITS_PER_RADIAN));
        EXPECT_EQ(fix_acos(i * 256), std::lround(std::acos(i / 256.0) * UNITS_PER_RADIAN));
    }
}

TEST(Fix, EveryAngleSurvivesSincosAndAtan2) {
    for (int angle = -0x8000; angle < 0x8000; ++angle) {
        const SinCos pair = fix_sincos(angle);
        ASSERT_NEAR(pair.sin, std::sin(angle / UNITS_PER_RADIAN) * F1_0, 12) << angle;
        ASSERT_EQ((pair.sin | pair.cos) & 3, 0) << angle;
        // x comes first, the reverse of std::atan2. The cast wraps the difference, so that 0x7FFF
        // and -0x8000 count as neighbours.
        const auto error = static_cast<fix_angle>(fix_atan2(pair.cos, pair.sin) - angle);
        ASSERT_NEAR(error, 0, 3) << angle;
    }
    // A full turn and an eighth, so the angle wraps. The cosine, 46341 when rounded, comes out as
    // 46340, a multiple of 4.
    EXPECT_EQ(fix_sincos(0x12000).cos, 0xB504);
}

TEST(Fix, ArcFunctionsAtAndBeyondTheirEnds) {
    // Input beyond 1 or -1 gives the same angle as the end itself.
    for (const fix v : {F1_0, FIX_MAX}) {
        EXPECT_EQ(fix_asin(v), QUARTER_TURN);
        EXPECT_EQ(fix_acos(v), 0);
    }
    for (const fix v : {-F1_0, FIX_MIN}) {
        EXPECT_EQ(fix_asin(v), -QUARTER_TURN);
        EXPECT_EQ(fix_acos(v), HALF_TURN);
    }
    EXPECT_EQ(fix_acos(-0.5_fix), 0x8000 - 10923);
    EXPECT_EQ(fix_atan2(-F1_0, 0), HALF_TURN);
    EXPECT_EQ(fix_atan2(0, -F1_0), -QUARTER_TURN);
    EXPECT_EQ(fix_atan2(0, 0), 0);
    // The one diagonal at the extreme gives 0, not the angle of its direction.
    EXPECT_EQ(fix_atan2(FIX_MIN, FIX_MIN), 0);
}

TEST(Fix, RootsRoundInTheirOwnWay) {
    // The root is not simply rounded: 13 gives 4 but 15 gives 3. Callers cannot rely on it growing
    // with the square.
    for (const auto& [square, root] : {std::pair{-5, 0},
                                       {0, 0},
                                       {1, 1},
                                       {12, 3},
                                       {13, 4},
                                       {15, 3},
                                       {16, 4},
                                       {0x7FFFFFFE, 46341}})
        EXPECT_EQ(isqrt32(square), root) << square;
    EXPECT_EQ(fix_sqrt(4.0_fix), 2.0_fix);
    EXPECT_EQ(isqrt64(-1), 0u);
    EXPECT_EQ(isqrt64(int64_t{1} << 32), 65536u);
    EXPECT_EQ(isqrt64((int64_t{1} << 40) + 1), 1u << 20);
}

TEST(Fix, RootsAreCloseOverTheWholeRange) {
    std::mt19937_64 random;
    for (int i = 0; i < 100'000; ++i) {
        // The generator has its default seed, so each run tests the same numbers. A shift of at
        // least 1 keeps them from being negative, and shifts up to 63 cover all sizes down to a
        // single bit.
        const auto square = static_cast<int64_t>(random() >> (1 + i % 63));
        ASSERT_NEAR(isqrt64(square), std::sqrt(static_cast<double>(square)), 1.01) << square;
    }
    // With 32-bit sums the iteration would reach a divisor of 0 on these.
    for (const int64_t square : {0xFFLL << 48, 0x0FLL << 56, 0x60LL << 56})
        EXPECT_NEAR(isqrt64(square), std::sqrt(static_cast<double>(square)), 1.01);
}

}  // namespace
