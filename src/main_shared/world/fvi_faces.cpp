/*
 * Tests a moving sphere against one face of a side or against one object. For faces, face_of
 * gathers normal, plane point and corners, plane_crossing finds where the sphere's centre is when
 * it touches the plane, and face_sphere_edge_test decides whether that touch lies on the face, on
 * an edge or off it. A sphere already through the plane is run against the nearest edge line
 * instead. Everything is computed in fixed point, so divisions and products that might not fit are
 * refused beforehand. Texture coordinates of a hit point come from the same face data.
 */
#include "world/fvi_faces.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "data/tables.h"
#include "misc/error.h"
#include "world/contact.h"
#include "world/fvi.h"
#include "world/geometry.h"
#include "world/world_rules.h"

namespace {

struct flat_point {
    fix i, j;

    flat_point operator-(flat_point other) const { return {i - other.i, j - other.j}; }
};

// A view along one axis.
struct projection {
    fix vm_vector::*i;
    fix vm_vector::*j;

    flat_point operator()(const vm_vector& v) const { return {v.*i, v.*j}; }
};

// The sign tells on which side of b the vector a lies.
fix cross(flat_point a, flat_point b) {
    return fix_mul(a.i, b.j) - fix_mul(a.j, b.i);
}

// Along the normal's longest axis, and from the side that keeps the face's winding.
projection winding_projection(const vm_vector& normal) {
    // Looking along the axis from the other end mirrors the face, so a negative component swaps i
    // and j to undo it. The edge mask relies on this, as it reads the sign of a cross product.
    const auto facing = [](fix component, projection view) {
        return component > 0 ? view : projection{view.j, view.i};
    };
    const fix x = std::abs(normal.x), y = std::abs(normal.y), z = std::abs(normal.z);
    if (x > y && x > z)
        return facing(normal.x, {&vm_vector::z, &vm_vector::y});
    if (y > z)
        return facing(normal.y, {&vm_vector::x, &vm_vector::z});
    return facing(normal.z, {&vm_vector::y, &vm_vector::x});
}

// Winding does not matter here: swapping i and j would flip both cross products in face_hit_uv,
// and their ratio would stay the same.
projection texture_projection(const vm_vector& normal) {
    const fix x = std::abs(normal.x), y = std::abs(normal.y), z = std::abs(normal.z);
    if (z > std::max(x, y))
        return {&vm_vector::x, &vm_vector::y};
    if (y > x)
        return {&vm_vector::x, &vm_vector::z};
    return {&vm_vector::y, &vm_vector::z};
}

struct face_edge {
    vm_vector start;
    Direction along;
};

// Takes the lowest set bit, so the mask must not be 0. With mask 0b1010 it is edge 1, from corner
// 1 to corner 2; the last edge wraps round to corner 0.
face_edge first_edge_of(const mine_face& face, unsigned edge_mask) {
    const int edge = std::countr_zero(edge_mask);
    const vm_vector& start = face.corners[edge];
    return {start, vm_vec_direction(face.corners[(edge + 1) % face.nv], start)};
}

// fix_mul drops 16 bits, so a raw product of 2^47 would give 2^31, the first value that a signed
// 32-bit number cannot hold. 256.0 * 128.0 is just such a case.
bool fix_mul_would_overflow(fix a, fix b) {
    return uint64_t{fix_magnitude(a)} * fix_magnitude(b) >= uint64_t{1} << 47;
}

fix matrix_determinant3(const vm_matrix& m) {
    const auto term = [](fix a, fix b, fix c) { return fix_mul(a, fix_mul(b, c)); };
    const auto& [r, u, f] = m;
    return term(r.x, u.y, f.z) - term(r.x, u.z, f.y) - term(r.z, u.y, f.x) - term(r.y, u.x, f.z) +
           term(r.y, u.z, f.x) + term(r.z, u.x, f.y);
}

// Where the sphere touches the plane; nothing when that is beyond p1, or too far back to compute.
std::optional<vm_vector> plane_crossing(const vm_vector& p0, const vm_vector& p1,
                                        const mine_face& face, fix rad) {
    const vm_vector move = p1 - p0;
    // Negative when the sphere already reaches through the plane at p0.
    const fix gap = vm_dist_to_plane(p0, face.normal, face.plane_point) - rad;
    // How far the move carries the centre against the normal: positive when it heads for the front
    // of the face, 0 when it runs parallel.
    const fix approach = -vm_vec_dot(face.normal, move);
    if (approach == 0)
        return std::nullopt;
    // A gap of 2 with an approach of 8 touches a quarter of the way along; a gap of 10 is not
    // closed before p1. A gap of -2 gives a point a quarter of the move behind p0.
    if (approach > 0 ? gap > approach || (-gap >> 15) >= approach : gap < approach)
        return std::nullopt;
    // A quotient of 32768 or more does not fit a fix, so this has to come before the division.
    if (fix_magnitude(gap) / 0x8000 >= fix_magnitude(approach))
        return std::nullopt;

    // Serves the overflow tests alone; the point itself is scaled from gap and approach.
    const fix share = fix_div(gap, approach);
    if (fix_mul_would_overflow(move.x, share) || fix_mul_would_overflow(move.y, share) ||
        fix_mul_would_overflow(move.z, share))
        return std::nullopt;
    return p0 + vm_vec_scale_ratio(move, gap, approach);
}

face_hit line_against_face(const vm_vector& p0, const vm_vector& p1, const mine_face& face,
                           fix rad) {
    const std::optional<vm_vector> centre = plane_crossing(p0, p1, face, rad);
    if (!centre)
        return {};
    // The edge test wants the spot where the sphere meets the plane, one radius from the centre
    // against the normal. The centre is returned even when the kind is IT_NONE, so look at the
    // kind first.
    return {face_sphere_edge_test(vm_vec_scale_add(*centre, face.normal, -rad), face, rad),
            *centre};
}

// How far along an edge and along a move the two lines come closest.
struct closest_approach {
    fix edge_t, move_t;
};

// What cannot be computed stays at the edge's start and the move's end.
closest_approach check_line_to_line(const face_edge& edge, const vm_vector& p0,
                                    const Direction& move) {
    // Parallel lines have a zero cross product and keep these values.
    closest_approach closest{0, move.distance};
    const vm_vector across = vm_vec_cross(edge.along.unit, move.unit);
    const fix across_squared = vm_vec_dot(across, across);
    // Each parameter is the determinant with the other line's direction in the middle row. For an
    // edge along x from the origin and a move along y from (3, -5, 0), edge_t comes out as 3 and
    // move_t as 5.
    const auto solve = [&](const vm_vector& other_line, fix& t) {
        const fix determinant = matrix_determinant3({p0 - edge.start, other_line, across});
        if (across_squared == 0 || fix_mul_would_overflow(determinant, across_squared))
            return false;
        t = fix_div(determinant, across_squared);
        return true;
    };
    // If the first solution fails, both defaults stand; if only the second does, edge_t is kept
    // beside the default move_t.
    if (solve(move.unit, closest.edge_t))
        solve(edge.along.unit, closest.move_t);
    return closest;
}

// A size of 8 counts as 6 for a melee robot, and as 4 for a ship when the caster passes closely.
// Without a caster a ship has its full size.
fix size_as_target(const object& obj, const object* caster) {
    if (is_melee_robot(obj))
        return obj.size * 3 / 4;
    if (obj.type == OBJ_PLAYER && caster && passes_ships_closely(*caster))
        return obj.size / 2;
    return obj.size;
}

}  // namespace

mine_face face_of(int segnum, int sidenum, int facenum) {
    const face_list list = side_face_vertices(segnum, sidenum);
    const auto& v = list.entries;
    const bool planar = list.num_faces == 1;
    // On a warped side, entries 0 and 2 are the ends of the diagonal, so both triangles get a
    // plane point that they share.
    const int lowest = planar ? std::min({v[0], v[1], v[2], v[3]}) : std::min(v[0], v[2]);

    mine_face face{
        side_of(segnum, sidenum).normals[facenum], Mine_vertices[lowest], planar ? 4 : 3, {}};
    // The second triangle starts at entry 3; a planar side uses entries 0 to 3 whatever facenum
    // is.
    for (int i = 0; i < face.nv; i++)
        face.corners[i] = Mine_vertices[v[planar ? i : facenum * 3 + i]];
    return face;
}

unsigned face_point_edge_mask(const vm_vector& point, const mine_face& face) {
    const projection flat = winding_projection(face.normal);
    unsigned mask = 0;
    for (int edge = 0; edge < face.nv; edge++) {
        const flat_point start = flat(face.corners[edge]);
        const flat_point end = flat(face.corners[(edge + 1) % face.nv]);
        // A point exactly on the line gives 0 and counts as inside.
        if (cross(flat(point) - start, end - start) < 0)
            mask |= 1u << edge;
    }
    return mask;
}

face_hit_kind face_sphere_edge_test(const vm_vector& point, const mine_face& face, fix rad) {
    const unsigned outside = face_point_edge_mask(point, face);
    if (outside == 0)
        return IT_FACE;
    // Only the lowest edge in the mask is tried, even when the point is outside of two.
    const face_edge edge = first_edge_of(face, outside);
    const fix t = vm_vec_dot(edge.along.unit, point - edge.start);
    if (t < 0 || t > edge.along.distance)
        return IT_NONE;
    const vm_vector closest = vm_vec_scale_add(edge.start, edge.along.unit, t);
    return vm_vec_dist(point, closest) <= rad ? IT_EDGE : IT_NONE;
}

face_hit check_line_to_face(const vm_vector& p0, const vm_vector& p1, int segnum, int sidenum,
                            int facenum, fix rad) {
    if (segnum == -1)
        fatal_error("segnum == -1 in check_line_to_face()");
    return line_against_face(p0, p1, face_of(segnum, sidenum, facenum), rad);
}

face_hit special_check_line_to_face(const vm_vector& p0, const vm_vector& p1, int segnum,
                                    int sidenum, int facenum, fix rad) {
    if (segnum == -1)
        fatal_error("segnum == -1 in special_check_line_to_face()");
    const mine_face face = face_of(segnum, sidenum, facenum);
    // The plain test treats p0 as if it were over the face, which leads to the plane test below.
    const unsigned outside = Fvi_plain_face_test ? 0 : face_point_edge_mask(p0, face);
    if (outside == 0)
        return line_against_face(p0, p1, face, rad);

    // The sphere is beside the face, so what it can run into is the edge.
    const face_edge edge = first_edge_of(face, outside);
    const Direction move = vm_vec_direction(p1, p0);
    const auto [edge_t, move_t] = check_line_to_line(edge, p0, move);
    // The sphere reaches one radius ahead of its centre, so a closest approach slightly past p1
    // still counts.
    if (move_t < 0 || move_t > move.distance + rad)
        return {};
    const vm_vector on_edge = vm_vec_scale_add(edge.start, edge.along.unit,
                                               std::max(0, std::min(edge_t, edge.along.distance)));
    const vm_vector on_move = vm_vec_scale_add(p0, move.unit, std::min(move_t, move.distance));
    // The lines must pass within three quarters of the radius: for a radius of 4, nearer than 3.
    if (vm_vec_dist(on_edge, on_move) >= rad * 15 / 20)
        return {};
    // The centre stops one radius short of the closest approach: 3 along the move for a move_t of
    // 5 and a radius of 2.
    return {IT_EDGE, vm_vec_scale_add(p0, move.unit, move_t - rad)};
}

bool is_melee_robot(const object& obj) {
    // The type is tested first because the id indexes Robot_info only for a robot.
    return obj.type == OBJ_ROBOT && Robot_info[obj.id].attack_type != 0;
}

bool passes_ships_closely(const object& obj) {
    return obj.type == OBJ_PLAYER || (game_is(GM_MULTI_COOP) && is_weapon_of(obj, OBJ_PLAYER));
}

sphere_hit ray_sphere_hit(const vm_vector& p0, const vm_vector& p1, fix rad, const object& obj,
                          const object* caster) {
    // Adding the moving sphere's radius to the target lets the rest treat the mover as a point.
    const fix size = size_as_target(obj, caster) + rad;
    const Direction move = vm_vec_direction(p1, p0);
    if (move.distance == 0) {
        const fix distance = vm_vec_dist(p0, obj.pos);
        return {distance < size ? distance : 0, p0};
    }

    // Distance along the move at which the mover is level with the object's centre; negative when
    // the object lies behind.
    const fix abreast = vm_vec_dot(move.unit, obj.pos - p0);
    if (abreast < 0 || abreast > move.distance + size)
        return {};
    const fix miss = vm_vec_dist(vm_vec_scale_add(p0, move.unit, abreast), obj.pos);
    if (miss >= size)
        return {};

    // Pythagoras steps back from there to the surface: a size of 5, a miss of 3 and an abreast of
    // 10 give 10 - 4 = 6.
    const fix t = abreast - fix_sqrt(fix_mul(size, size) - fix_mul(miss, miss));
    if (t < 0 || t > move.distance)
        return {1, p0};  // counts as touched from the start
    return {t, vm_vec_scale_add(p0, move.unit, t)};
}

uvl face_hit_uv(const vm_vector& point, int segnum, int sidenum, int facenum) {
    if (!segment_exists(segnum))
        return {};
    const mine_face face = face_of(segnum, sidenum, facenum);
    const projection flat = texture_projection(face.normal);

    // Solves point = origin + k0 * vec0 + k1 * vec1.
    const flat_point origin = flat(face.corners[1]);
    const flat_point vec0 = flat(face.corners[0]) - origin;
    const flat_point vec1 = flat(face.corners[2]) - origin;
    const flat_point p = flat(point);
    // Crossing the equation with vec0 removes k0. With the origin at (0, 0), vec0 (4, 0), vec1 (0,
    // 4) and the point (1, 2), k1 is 0.5 and then k0 is 0.25.
    const fix k1 = -fix_div_guarded(cross(p, vec0) + cross(vec0, origin), cross(vec0, vec1));
    // k0 is divided by one component of vec0, so an axis is chosen on which vec0 has some length.
    const bool along_i = UV_USES_LONGER_AXIS ? std::abs(vec0.i) > std::abs(vec0.j) : vec0.i != 0;
    const fix k0 = along_i ? fix_div_guarded(fix_mul(-k1, vec1.i) - origin.i + p.i, vec0.i)
                           : fix_div_guarded(fix_mul(-k1, vec1.j) - origin.j + p.j, vec0.j);

    // Corner indices come in the same order as the vertices in face_of, so the weights found there
    // fit these uvls.
    const face_list corners = side_face_corner_indices(segnum, sidenum);
    const auto blend = [&](fix uvl::*value) {
        const auto at = [&](int corner) {
            return side_of(segnum, sidenum).uvls[corners.entries[facenum * 3 + corner]].*value;
        };
        return at(1) + fix_mul(at(0) - at(1), k0) + fix_mul(at(2) - at(1), k1);
    };
    return {blend(&uvl::u), blend(&uvl::v), blend(&uvl::l)};
}
