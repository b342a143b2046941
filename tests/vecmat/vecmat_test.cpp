/*
 * Tests vectors, angles and orientation matrices, using the three axes as inputs whose results can
 * be told by hand. Arithmetic and special cases are compared exactly, down to the last unit.
 * Orientations that went through sines and roots are compared by expect_close instead. Much of it
 * covers input without a direction, such as zero vectors or two equal points.
 */
#include "vecmat/vecmat.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr vm_vector RIGHT{F1_0, 0, 0};
constexpr vm_vector UP{0, F1_0, 0};
constexpr vm_vector AHEAD{0, 0, F1_0};

// Allows each axis an error of less than 64 units, about a thousandth of its length.
void expect_close(const vm_matrix& a, const vm_matrix& b) {
    EXPECT_LT(vm_vec_dist(a.rvec, b.rvec), 64);
    EXPECT_LT(vm_vec_dist(a.uvec, b.uvec), 64);
    EXPECT_LT(vm_vec_dist(a.fvec, b.fvec), 64);
}

TEST(Vector, ArithmeticRoundsAsStoredDataExpects) {
    // Halves are cut toward zero: -1 gives 0 and 3 gives 1.
    EXPECT_EQ(vm_vec_avg({1, -1, 3}, {}), (vm_vector{0, 0, 1}));
    // Products round down, so -1 by a half takes away a whole unit and gives 9.
    EXPECT_EQ(vm_vec_scale_add({10, 10, 10}, {1, -1, 4}, 0.5_fix), (vm_vector{10, 9, 12}));
    EXPECT_EQ(vm_vec_scale_ratio({7, -7, FIX_MAX}, 2, 4), (vm_vector{3, -3, FIX_MAX / 2}));
    // A denominator of 0 leaves the vector as it was.
    EXPECT_EQ(vm_vec_scale_ratio(UP, 2, 0), UP);
    // The three products are summed before the shift: 3 * 0x6000 = 0x12000 gives 1, while each
    // alone would give 0.
    EXPECT_EQ(vm_vec_dot({1, 1, 1}, {0x6000, 0x6000, 0x6000}), 1);
    // 40000.0 is more than a fix can hold, so the result saturates.
    EXPECT_EQ(vm_vec_dot({200.0_fix, 0, 0}, {200.0_fix, 0, 0}), FIX_MAX);
    EXPECT_EQ(vm_vec_cross(RIGHT, UP), AHEAD);
    EXPECT_EQ(vm_dist_to_plane(-UP, UP, UP + RIGHT), -2.0_fix);
}

TEST(Vector, LengthsAndDirections) {
    EXPECT_EQ(vm_vec_mag({3.0_fix, -4.0_fix, 0}), 5.0_fix);
    // Order and sign do not matter. A quarter of 16 and an eighth of 8 make 5, half of that adds
    // 2, and the largest adds 64.
    for (const vm_vector v : {vm_vector{8, 16, -64}, {-64, 8, 16}, {16, 64, 8}, {8, -64, 16}})
        EXPECT_EQ(vm_vec_mag_quick(v), 64 + 5 + 2);

    // The direction leads from the second point to the first.
    const auto [unit, distance] = vm_vec_direction({0, 6.0_fix, 0}, UP);
    EXPECT_EQ(unit, UP);
    EXPECT_EQ(distance, 5.0_fix);
    EXPECT_EQ(vm_vec_direction_quick({3.0_fix, 4.0_fix, 0}, {}).distance, 5.125_fix);
    // Equal points have no direction, and the unit vector is zero.
    EXPECT_EQ(vm_vec_direction(UP, UP).unit, vm_vector{});
    EXPECT_EQ(vm_vec_direction_quick(UP, UP).unit, vm_vector{});
}

TEST(Vector, NormalsOfTinyAndHugeTrianglesAreExact) {
    // Shifting by whole bits brings the largest component near 1.0, whatever its size: 0x100 goes
    // up by 8 bits, 0x40000 down by 2. 0x8000 is close enough and stays.
    for (const auto& [given, shifted] : {std::pair{0, 0},
                                         {0x100, 0x10000},
                                         {0x7FFF, 0x1FFFC},
                                         {0x8000, 0x8000},
                                         {0x40000, 0x10000},
                                         {0x123456, 0x12345},
                                         {std::numeric_limits<fix>::min(), -0x20000}})
        EXPECT_EQ(vm_vec_shift_to_range({0, given, 0}), (vm_vector{0, shifted, 0})) << given;
    // Unshifted, the cross product of the tiny triangle would round to 0 and that of the huge one
    // would overflow.
    for (const fix size : {1, 16384.0_fix})
        EXPECT_EQ(vm_vec_normal({}, {size, 0, 0}, {size, size, 0}), AHEAD);
}

TEST(Vector, AngleBetweenIsSignedByTheAxis) {
    // The lengths of the vectors have no effect, and without an axis there is no sign.
    EXPECT_EQ(vm_vec_angle_between(RIGHT + RIGHT, UP), QUARTER_TURN);
    EXPECT_EQ(vm_vec_angle_between(RIGHT, UP, AHEAD), QUARTER_TURN);
    EXPECT_EQ(vm_vec_angle_between(RIGHT, UP, -AHEAD), -QUARTER_TURN);
}

TEST(Matrix, AnglesTurnTheExpectedWay) {
    EXPECT_EQ(vm_angles_to_matrix({}), vm_identity_matrix);
    // Positive pitch turns the nose down.
    EXPECT_EQ(vm_angles_to_matrix({.pitch = QUARTER_TURN}).fvec, -UP);
    EXPECT_EQ(vm_angles_to_matrix({.bank = QUARTER_TURN}).rvec, UP);
    EXPECT_EQ(vm_angles_to_matrix({.heading = QUARTER_TURN}).fvec, RIGHT);
    // Looking straight down, heading and bank turn about the same line, so the whole turn is given
    // as pitch.
    EXPECT_EQ(vm_matrix_to_angles({RIGHT, AHEAD, -UP}), (vm_angles{.pitch = QUARTER_TURN}));
    EXPECT_EQ(vm_matrix_to_angles({}), vm_angles{});
    EXPECT_EQ(vm_vector_to_angles(UP), (vm_angles{.pitch = -QUARTER_TURN}));
    // A zero vector returns the fallback angles.
    EXPECT_EQ(vm_vector_to_angles({}, {1, 2, 3}), (vm_angles{1, 2, 3}));
}

TEST(Matrix, EveryWayToAnOrientationAgrees) {
    for (const vm_angles angles :
         {vm_angles{0x1234, -0x5000, 0x7000}, {-0x3000, 0x100, -0x3F00}, {5, 0x7FFF, 0x1000}}) {
        const vm_matrix m = vm_angles_to_matrix(angles);
        const vm_matrix level = vm_matrix_multiply(vm_angles_to_matrix({.heading = angles.heading}),
                                                   vm_angles_to_matrix({.pitch = angles.pitch}));
        // Heading, pitch and bank multiplied in this order give the same matrix as the direct way.
        expect_close(vm_matrix_multiply(level, vm_angles_to_matrix({.bank = angles.bank})), m);
        expect_close(vm_matrix_multiply(m, vm_matrix_copy_transpose(m)), vm_identity_matrix);
        // Different angles can describe one orientation, so the matrices are compared rather than
        // the angles.
        expect_close(vm_angles_to_matrix(vm_matrix_to_angles(m)), m);
        // The forward vector need not have unit length, and the up vector may lean. Its part along
        // forward is taken out.
        expect_close(vm_vector_to_matrix(m.fvec + m.fvec, m.uvec + m.fvec), m);
        expect_close(vm_vector_to_matrix(m.fvec, std::nullopt, m.rvec - m.fvec), m);
        // Forward alone says nothing about bank, which comes out as 0.
        expect_close(vm_vector_to_matrix(m.fvec), level);
    }
}

TEST(Matrix, UnusableVectorsGiveALevelOrientation) {
    // Straight up and down leave the heading open, and the right axis then stays RIGHT.
    EXPECT_EQ(vm_vector_to_matrix(-UP), (vm_matrix{RIGHT, AHEAD, -UP}));
    EXPECT_EQ(vm_vector_to_matrix(UP), (vm_matrix{RIGHT, -AHEAD, UP}));
    // An up vector parallel to forward is unusable, and the right vector given with it is not used
    // in its place.
    EXPECT_EQ(vm_vector_to_matrix(AHEAD, AHEAD, UP), vm_identity_matrix);
    EXPECT_EQ(vm_vector_to_matrix(AHEAD, std::nullopt, vm_vector{}), vm_identity_matrix);

    vm_matrix m{UP, AHEAD, RIGHT};
    // With no forward direction, the form that writes into a matrix leaves it untouched.
    vm_vector_to_matrix(m, vm_vector{}, UP);
    EXPECT_EQ(m, (vm_matrix{UP, AHEAD, RIGHT}));
}

}  // namespace
