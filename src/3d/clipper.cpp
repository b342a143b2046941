#include "3d/clipper.h"

#include <utility>

namespace {

constexpr std::array SIDE_PLANES{CLIP_LEFT, CLIP_RIGHT, CLIP_BOTTOM, CLIP_TOP};

std::array<render_point, MAX_POINTS_IN_POLY> Temp_points;

// The coordinate that equals z on the plane and exceeds it outside.
fix outward_coordinate(uint8_t plane, vm_vector v) {
    const fix coordinate = plane & (CLIP_LEFT | CLIP_RIGHT) ? v.x : v.y;
    return plane & (CLIP_LEFT | CLIP_BOTTOM) ? -coordinate : coordinate;
}

// A new temporary point where the edge crosses the plane. It is always measured from the inner
// end, so two polygons that share the edge get the same point.
render_point* intersect(uint8_t plane, const render_point& inside, const render_point& outside) {
    const vm_vector a = inside.p3_vec;
    const vm_vector b = outside.p3_vec;
    const fix a_beyond = outward_coordinate(plane, a) - a.z;
    const fix b_beyond = outward_coordinate(plane, b) - b.z;
    const fix share = fix_muldiv_guarded(a_beyond, F1_0, a_beyond - b_beyond);
    const auto between = [share](fix from, fix to) { return from + fix_mul(to - from, share); };

    render_point& point = Temp_points[free_point_num++];
    point.p3_vec = {between(a.x, b.x), between(a.y, b.y), 0};
    point.p3_vec.z = outward_coordinate(plane, point.p3_vec);
    point.p3_flags = PF_TEMP_POINT | (inside.p3_flags & (PF_HAS_UV | PF_HAS_LIGHT));
    if (inside.p3_flags & PF_HAS_UV) {
        point.p3_u = between(inside.p3_u, outside.p3_u);
        point.p3_v = between(inside.p3_v, outside.p3_v);
    }
    if (inside.p3_flags & PF_HAS_LIGHT)
        point.p3_l = between(inside.p3_l, outside.p3_l);
    r3d_code_point(point);
    return &point;
}

// The result starts at the polygon's second corner.
PointList clip_to_plane(uint8_t plane, PointList polygon, std::span<render_point*> room) {
    const size_t n = polygon.size();

    // A plane crosses each edge at most once. Only a wildly crossed polygon runs out of room.
    if (free_point_num + n > Temp_points.size() || n + n / 2 > room.size())
        return {};

    size_t count = 0;
    const render_point* previous = polygon[0];
    render_point* corner = polygon[1 % n];
    for (size_t i = 0; i < n; ++i) {
        render_point* next = polygon[(i + 2) % n];
        if (!(corner->p3_codes & plane)) {
            room[count++] = corner;
        } else {
            if (!(previous->p3_codes & plane))
                room[count++] = intersect(plane, *previous, *corner);
            if (!(next->p3_codes & plane))
                room[count++] = intersect(plane, *next, *corner);
        }
        previous = std::exchange(corner, next);
    }
    return room.first(count);
}

}  // namespace

PointList Clipper::clip_polygon(PointList polygon) {
    ClipCodes codes = r3d_combine_codes(polygon);
    size_t passes = 0;
    for (const uint8_t plane : SIDE_PLANES) {
        if (!(codes.any & plane))
            continue;
        polygon = clip_to_plane(plane, polygon, corners_[passes++ % 2]);
        codes = r3d_combine_codes(polygon);
        if (codes.all != 0)
            return {};
    }
    return polygon;
}

PointList Clipper::clip_line(render_point& p0, render_point& p1) {
    const auto ends = std::span(corners_[0]).first<2>();
    ends[0] = &p0;
    ends[1] = &p1;
    for (render_point* end : ends)
        end->p3_flags &= static_cast<uint8_t>(~(PF_HAS_UV | PF_HAS_LIGHT));

    for (const uint8_t plane : SIDE_PLANES) {
        if (ends[0]->p3_codes & plane)
            ends[0] = intersect(plane, *ends[1], *ends[0]);
        else if (ends[1]->p3_codes & plane)
            ends[1] = intersect(plane, *ends[0], *ends[1]);
        if (ends[0]->p3_codes & ends[1]->p3_codes)
            return {};
    }
    return ends;
}
