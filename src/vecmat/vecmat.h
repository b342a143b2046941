// Vectors, matrices and angle triples in fixed point.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "vecmat/fix.h"

struct vm_vector {
    fix x, y, z;

    bool operator==(const vm_vector&) const = default;
};

// The right, up and forward axes of an orientation.
struct vm_matrix {
    vm_vector rvec, uvec, fvec;

    bool operator==(const vm_matrix&) const = default;
};

struct vm_angles {
    fix_angle pitch, bank, heading;

    bool operator==(const vm_angles&) const = default;
};

constexpr vm_matrix vm_identity_matrix{{F1_0, 0, 0}, {0, F1_0, 0}, {0, 0, F1_0}};

// Sums and multiples. A routine that takes a plain reference works in place.

[[nodiscard]] constexpr vm_vector vm_vec_make(fix x, fix y, fix z) {
    return {x, y, z};
}

[[nodiscard]] constexpr vm_vector vm_vec_add(vm_vector a, vm_vector b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

[[nodiscard]] constexpr vm_vector vm_vec_sub(vm_vector a, vm_vector b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr void vm_vec_add_to(vm_vector& dest, vm_vector src) {
    dest = vm_vec_add(dest, src);
}

[[nodiscard]] constexpr vm_vector operator+(vm_vector a, vm_vector b) {
    return vm_vec_add(a, b);
}

[[nodiscard]] constexpr vm_vector operator-(vm_vector a, vm_vector b) {
    return vm_vec_sub(a, b);
}

[[nodiscard]] constexpr vm_vector operator-(vm_vector v) {
    return vm_vec_make(-v.x, -v.y, -v.z);
}

constexpr vm_vector& operator+=(vm_vector& a, vm_vector b) {
    vm_vec_add_to(a, b);
    return a;
}

constexpr vm_vector& operator-=(vm_vector& a, vm_vector b) {
    return a = a - b;
}

[[nodiscard]] constexpr vm_vector vm_vec_avg(vm_vector a, vm_vector b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

// v * k
[[nodiscard]] constexpr vm_vector vm_vec_copy_scale(vm_vector v, fix k) {
    return {fix_mul(v.x, k), fix_mul(v.y, k), fix_mul(v.z, k)};
}

// v *= k
constexpr void vm_vec_scale(vm_vector& v, fix k) {
    v = vm_vec_copy_scale(v, k);
}

// a + b * k
[[nodiscard]] constexpr vm_vector vm_vec_scale_add(vm_vector a, vm_vector b, fix k) {
    return a + vm_vec_copy_scale(b, k);
}

// dest += src * k
constexpr void vm_vec_scale_add_to(vm_vector& dest, vm_vector src, fix k) {
    dest += vm_vec_copy_scale(src, k);
}

// v * n / d, and v itself when d is 0.
[[nodiscard]] constexpr vm_vector vm_vec_scale_ratio(vm_vector v, fix n, fix d) {
    if (d == 0)
        return v;
    return {fix_mul_div(v.x, n, d), fix_mul_div(v.y, n, d), fix_mul_div(v.z, n, d)};
}

// Products.

// With all 32 fraction bits.
[[nodiscard]] constexpr int64_t vm_vec_dot_exact(vm_vector a, vm_vector b) {
    int64_t sum = 0;
    int64_mul_add(sum, a.x, b.x);
    int64_mul_add(sum, a.y, b.y);
    int64_mul_add(sum, a.z, b.z);
    return sum;
}

[[nodiscard]] constexpr fix vm_vec_dot(vm_vector a, vm_vector b) {
    return int64_to_fix(vm_vec_dot_exact(a, b));
}

[[nodiscard]] constexpr vm_vector vm_vec_cross(vm_vector a, vm_vector b) {
    return {int64_to_fix(int64_t{a.y} * b.z - int64_t{a.z} * b.y),
            int64_to_fix(int64_t{a.z} * b.x - int64_t{a.x} * b.z),
            int64_to_fix(int64_t{a.x} * b.y - int64_t{a.y} * b.x)};
}

// The vector as seen in the matrix's frame.
[[nodiscard]] constexpr vm_vector vm_vec_rotate(vm_vector v, const vm_matrix& m) {
    return {vm_vec_dot(v, m.rvec), vm_vec_dot(v, m.uvec), vm_vec_dot(v, m.fvec)};
}

// Positive on the side that the normal points to.
[[nodiscard]] constexpr fix vm_dist_to_plane(vm_vector point, vm_vector normal,
                                             vm_vector plane_point) {
    return vm_vec_dot(point - plane_point, normal);
}

// Lengths and directions. The quick forms take no square root and are within a tenth.

[[nodiscard]] inline fix vm_vec_mag(vm_vector v) {
    return static_cast<fix>(isqrt64(vm_vec_dot_exact(v, v)));
}

[[nodiscard]] inline fix vm_vec_dist(vm_vector a, vm_vector b) {
    return vm_vec_mag(a - b);
}

[[nodiscard]] constexpr fix vm_vec_mag_quick(vm_vector v) {
    const fix x = v.x < 0 ? -v.x : v.x;
    const fix y = v.y < 0 ? -v.y : v.y;
    const fix z = v.z < 0 ? -v.z : v.z;
    // Sorted without a branch: which is the largest cannot be predicted.
    const fix largest = std::max(std::max(x, y), z);
    const fix smallest = std::min(std::min(x, y), z);
    const fix middle = x ^ y ^ z ^ largest ^ smallest;
    const fix lesser = (smallest >> 3) + (middle >> 2);
    return largest + lesser + (lesser >> 1);
}

[[nodiscard]] constexpr fix vm_vec_dist_quick(vm_vector a, vm_vector b) {
    return vm_vec_mag_quick(a - b);
}

// In place; they return the length that the vector had. A zero vector stays zero.
fix vm_vec_normalize(vm_vector& v);
fix vm_vec_normalize_quick(vm_vector& v);

[[nodiscard]] vm_vector vm_vec_copy_normalize(vm_vector v);
[[nodiscard]] vm_vector vm_vec_copy_normalize_quick(vm_vector v);

struct Direction {
    vm_vector unit;
    fix distance;
};

// Of `to - from`.
[[nodiscard]] Direction vm_vec_direction(vm_vector to, vm_vector from);
[[nodiscard]] Direction vm_vec_direction_quick(vm_vector to, vm_vector from);

// Scaled by a power of two to about 0.5..4, where a cross product neither overflows nor vanishes.
[[nodiscard]] vm_vector vm_vec_shift_to_range(vm_vector v);

// Perpendicular to the plane through three points: of any length, and of unit length.
[[nodiscard]] vm_vector vm_vec_perp(vm_vector p0, vm_vector p1, vm_vector p2);
[[nodiscard]] vm_vector vm_vec_normal(vm_vector p0, vm_vector p1, vm_vector p2);

// Negative when `fvec` is given and a x b points against it.
[[nodiscard]] fix_angle vm_vec_angle_between(vm_vector a, vm_vector b,
                                             std::optional<vm_vector> fvec = std::nullopt);
[[nodiscard]] fix_angle vm_vec_angle_between_normalized(
    vm_vector a, vm_vector b, std::optional<vm_vector> fvec = std::nullopt);

// Orientations.

[[nodiscard]] constexpr vm_matrix vm_matrix_copy_transpose(const vm_matrix& m) {
    return {{m.rvec.x, m.uvec.x, m.fvec.x},
            {m.rvec.y, m.uvec.y, m.fvec.y},
            {m.rvec.z, m.uvec.z, m.fvec.z}};
}

constexpr void vm_matrix_transpose(vm_matrix& m) {
    m = vm_matrix_copy_transpose(m);
}

// Each row of `src1` weights the rows of `src0`: the orientation `src0` turned by `src1`.
[[nodiscard]] vm_matrix vm_matrix_multiply(const vm_matrix& src0, const vm_matrix& src1);

// A positive pitch tips the nose down.
[[nodiscard]] vm_matrix vm_sincos_to_matrix(SinCos pitch, SinCos bank, SinCos heading);
[[nodiscard]] vm_matrix vm_angles_to_matrix(vm_angles angles);
[[nodiscard]] vm_angles vm_matrix_to_angles(const vm_matrix& m);

// Turns `m` to face along `fvec`; a zero `fvec` leaves it alone. The bank comes from `uvec` or,
// when there is none, from `rvec`; without a usable one the result is level.
void vm_vector_to_matrix(vm_matrix& m, vm_vector fvec, std::optional<vm_vector> uvec = std::nullopt,
                         std::optional<vm_vector> rvec = std::nullopt);

// The same for a new orientation: a zero `fvec` gives the identity.
[[nodiscard]] vm_matrix vm_vector_to_matrix(vm_vector fvec,
                                            std::optional<vm_vector> uvec = std::nullopt,
                                            std::optional<vm_vector> rvec = std::nullopt);

// Pitch and heading, with bank 0. A zero vector has no direction and gives `otherwise`.
[[nodiscard]] vm_angles vm_vector_to_angles(vm_vector v, vm_angles otherwise = {});
