/*
 * Turns 16.16 vectors into unit vectors, normals, angles and orientation matrices, and matrices
 * back into angles. The length that `vm_vec_normalize` returns doubles as its report of failure:
 * `unit_vector` turns a 0 into an empty optional. `vm_vector_to_matrix` builds on that, dropping
 * an unusable hint for up or right and falling back to a level orientation.
 */
#include "vecmat/vecmat.h"

#include <cstdlib>

namespace {

// Without a positive length the vector comes back unchanged, which also keeps 0 away from
// `fix_div`. Quotients are truncated: {3.0, 0, 4.0} over 5.0 gives {39321, 0, 52428}.
vm_vector divided_by_length(vm_vector v, fix length) {
    if (length <= 0)
        return v;
    return {fix_div(v.x, length), fix_div(v.y, length), fix_div(v.z, length)};
}

// Nothing for a vector without length.
std::optional<vm_vector> unit_vector(vm_vector v) {
    if (vm_vec_normalize(v) == 0)
        return std::nullopt;
    return v;
}

// `forward` must be a unit vector. `uvec` need not be square to it: it only fixes the right axis,
// and up is then rebuilt from the other two. Nothing comes back when `uvec` is zero or parallel to
// `forward`, as the cross product then has no length.
std::optional<vm_matrix> orient_by_up(vm_vector forward, vm_vector uvec) {
    const auto up = unit_vector(uvec);
    const auto right = up ? unit_vector(vm_vec_cross(*up, forward)) : std::nullopt;
    if (!right)
        return std::nullopt;
    return vm_matrix{*right, vm_vec_cross(forward, *right), forward};
}

std::optional<vm_matrix> orient_by_right(vm_vector forward, vm_vector rvec) {
    const auto right = unit_vector(rvec);
    const auto up = right ? unit_vector(vm_vec_cross(forward, *right)) : std::nullopt;
    if (!up)
        return std::nullopt;
    return vm_matrix{vm_vec_cross(*up, forward), *up, forward};
}

// Right is kept horizontal, so there is no bank. A vertical `forward` would make it zero, so that
// case takes the x axis as right.
vm_matrix orient_level(vm_vector forward) {
    if (forward.x == 0 && forward.z == 0)
        return {{F1_0, 0, 0}, {0, 0, forward.y < 0 ? F1_0 : -F1_0}, forward};
    const vm_vector right = vm_vec_copy_normalize({forward.z, 0, -forward.x});
    return {right, vm_vec_cross(forward, right), forward};
}

}  // namespace

fix vm_vec_normalize(vm_vector& v) {
    const fix length = vm_vec_mag(v);
    v = divided_by_length(v, length);
    return length;
}

fix vm_vec_normalize_quick(vm_vector& v) {
    const fix length = vm_vec_mag_quick(v);
    v = divided_by_length(v, length);
    return length;
}

vm_vector vm_vec_copy_normalize(vm_vector v) {
    vm_vec_normalize(v);
    return v;
}

vm_vector vm_vec_copy_normalize_quick(vm_vector v) {
    vm_vec_normalize_quick(v);
    return v;
}

// The unit vector points from `from` towards `to`. At distance 0 it holds the bare difference, not
// a unit vector.
Direction vm_vec_direction(vm_vector to, vm_vector from) {
    Direction direction{to - from};
    direction.distance = vm_vec_normalize(direction.unit);
    return direction;
}

Direction vm_vec_direction_quick(vm_vector to, vm_vector from) {
    Direction direction{to - from};
    direction.distance = vm_vec_normalize_quick(direction.unit);
    return direction;
}

// Scales all three components by one power of two until the largest magnitude is at least 0.5 and
// below 4.0, which keeps the direction but not the length. 100.0 is shifted right by 4, then by 2
// more, and becomes 1.5625.
vm_vector vm_vec_shift_to_range(vm_vector v) {
    constexpr uint32_t LOWEST = 0.5_fix;
    constexpr uint32_t LIMIT = 4.0_fix;

    // The OR has the same top bit as the largest magnitude, which is enough to compare with powers
    // of two.
    const uint32_t bits = fix_magnitude(v.x) | fix_magnitude(v.y) | fix_magnitude(v.z);
    // A zero would never reach LOWEST, and the loops below would not end.
    if (bits == 0)
        return v;
    int shift = 0;
    if (bits >= LIMIT) {
        while (bits >> shift >= LIMIT << 2)
            shift += 4;
        while (bits >> shift >= LIMIT)
            shift += 2;
        return {v.x >> shift, v.y >> shift, v.z >> shift};
    }
    while (bits << shift < LOWEST >> 3)
        shift += 4;
    while (bits << shift < LOWEST)
        shift += 2;
    return {v.x << shift, v.y << shift, v.z << shift};
}

// Each side is scaled on its own, so the cross product neither overflows nor fades away, but its
// length says nothing of the triangle's area. Reversing the corners flips its sign.
vm_vector vm_vec_perp(vm_vector p0, vm_vector p1, vm_vector p2) {
    return vm_vec_cross(vm_vec_shift_to_range(p1 - p0), vm_vec_shift_to_range(p2 - p1));
}

vm_vector vm_vec_normal(vm_vector p0, vm_vector p1, vm_vector p2) {
    return vm_vec_copy_normalize(vm_vec_perp(p0, p1, p2));
}

fix_angle vm_vec_angle_between(vm_vector a, vm_vector b, std::optional<vm_vector> fvec) {
    return vm_vec_angle_between_normalized(vm_vec_copy_normalize(a), vm_vec_copy_normalize(b),
                                           fvec);
}

// Both vectors must have unit length for the dot product to be a cosine. The arc cosine has no
// sign, so `fvec` supplies it: from the x to the y axis is 0x4000, or -0x4000 when `fvec` points
// along -z.
fix_angle vm_vec_angle_between_normalized(vm_vector a, vm_vector b, std::optional<vm_vector> fvec) {
    const fix_angle angle = fix_acos(vm_vec_dot(a, b));
    const bool backwards = fvec && vm_vec_dot(vm_vec_cross(a, b), *fvec) < 0;
    return static_cast<fix_angle>(backwards ? -angle : angle);
}

vm_matrix vm_matrix_multiply(const vm_matrix& src0, const vm_matrix& src1) {
    const vm_matrix columns = vm_matrix_copy_transpose(src0);
    return {vm_vec_rotate(src1.rvec, columns), vm_vec_rotate(src1.uvec, columns),
            vm_vec_rotate(src1.fvec, columns)};
}

// The y components matter to `vm_matrix_to_angles`, which reads pitch and bank back from them. A
// positive pitch points forward down.
vm_matrix vm_sincos_to_matrix(SinCos pitch, SinCos bank, SinCos heading) {
    const fix sb_sh = fix_mul(bank.sin, heading.sin);
    const fix sb_ch = fix_mul(bank.sin, heading.cos);
    const fix cb_sh = fix_mul(bank.cos, heading.sin);
    const fix cb_ch = fix_mul(bank.cos, heading.cos);
    return {
        .rvec = {fix_mul(sb_sh, pitch.sin) + cb_ch, fix_mul(pitch.cos, bank.sin),
                 fix_mul(sb_ch, pitch.sin) - cb_sh},
        .uvec = {fix_mul(cb_sh, pitch.sin) - sb_ch, fix_mul(pitch.cos, bank.cos),
                 fix_mul(cb_ch, pitch.sin) + sb_sh},
        .fvec = {fix_mul(pitch.cos, heading.sin), -pitch.sin, fix_mul(pitch.cos, heading.cos)},
    };
}

vm_matrix vm_angles_to_matrix(vm_angles angles) {
    return vm_sincos_to_matrix(fix_sincos(angles.pitch), fix_sincos(angles.bank),
                               fix_sincos(angles.heading));
}

vm_angles vm_matrix_to_angles(const vm_matrix& m) {
    vm_angles angles{.heading = fix_atan2(m.fvec.z, m.fvec.x)};

    // The larger of the two is the better divisor, and is never 0.
    const SinCos heading = fix_sincos(angles.heading);
    // Forward's x and z are the heading's sine and cosine times the cosine of pitch. At a heading
    // of 0x4000 the cosine is 0, so x and the sine must be used.
    const fix cos_pitch = std::abs(heading.sin) > std::abs(heading.cos)
                              ? fix_div(m.fvec.x, heading.sin)
                              : fix_div(m.fvec.z, heading.cos);

    angles.pitch = fix_atan2(cos_pitch, -m.fvec.y);
    // When forward is vertical, bank cannot be told from heading and stays as initialised.
    if (cos_pitch != 0)
        angles.bank = fix_atan2(fix_div(m.uvec.y, cos_pitch), fix_div(m.rvec.y, cos_pitch));
    return angles;
}

// A zero `fvec` leaves `m` untouched. `uvec` wins over `rvec`, which is not tried even if `uvec`
// proves unusable.
void vm_vector_to_matrix(vm_matrix& m, vm_vector fvec, std::optional<vm_vector> uvec,
                         std::optional<vm_vector> rvec) {
    const auto forward = unit_vector(fvec);
    if (!forward)
        return;
    const auto banked = uvec   ? orient_by_up(*forward, *uvec)
                        : rvec ? orient_by_right(*forward, *rvec)
                               : std::nullopt;
    m = banked ? *banked : orient_level(*forward);
}

vm_matrix vm_vector_to_matrix(vm_vector fvec, std::optional<vm_vector> uvec,
                              std::optional<vm_vector> rvec) {
    // This is the result when `fvec` is zero.
    vm_matrix m = vm_identity_matrix;
    vm_vector_to_matrix(m, fvec, uvec, rvec);
    return m;
}

// Upward vectors get a negative pitch: {0, 1.0, 0} gives pitch -0x4000 and heading 0.
vm_angles vm_vector_to_angles(vm_vector v, vm_angles otherwise) {
    const auto unit = unit_vector(v);
    if (!unit)
        return otherwise;
    return {.pitch = fix_asin(-unit->y), .bank = 0, .heading = fix_atan2(unit->z, unit->x)};
}
