/*
 * Clips and projects figures in view space and hands them to replaceable fill routines. A polygon
 * passes through its combined clip codes, a Clipper if some corner lies outside, the projection of
 * what is left, and then the flat or textured hook. Callers pass points that are already rotated
 * and coded, except for sprites, which start from a world position. Rods are built as four corners
 * and drawn as textured polygons, while spheres and sprites skip the hooks and go straight to the
 * 2D library.
 */
#include "3d/draw.h"

#include <algorithm>
#include <array>

#include "2d/draw.h"
#include "2d/scale.h"
#include "3d/clipper.h"
#include "3d/view.h"
#include "texmap/polygon.h"

namespace {

// The mappers behind the hooks take all the corners that clipping can make. A polygon split into
// pieces would have its seams darkened twice by a darkening fill.
constexpr size_t MAX_HOOK_POINTS = MAX_TMAP_VERTS;
static_assert(MAX_HOOK_POINTS >= MAX_POINTS_IN_POLY);

void draw_canvas_line(fix x0, fix y0, fix x1, fix y1) {
    gr_draw_line(x0, y0, x1, y1);
}

TmapHook Tmap_hook = tmap_draw_polygon;
FlatHook Flat_hook = tmap_flat_poly_callback;
LineHook Line_hook = draw_canvas_line;

// False when there are no points, or one is behind the eye or overflows.
bool project_all(PointList points) {
    // The test for an empty list is needed because all_of is true for one, and clipping returns
    // one when nothing is left.
    return !points.empty() && std::ranges::all_of(points, [](render_point* point) {
        return r3d_project_point(*point);
    });
}

// A polygon handed in with more corners than a hook takes goes as a fan of pieces.
void fill_in_pieces(PointList polygon, const auto& fill) {
    if (polygon.size() <= MAX_HOOK_POINTS) {
        fill(polygon);
        return;
    }
    // The first corner stays in slot 0 of every piece and only the rest is refilled. If the limit
    // were 5, a polygon with corners 0 to 7 would go as 0 1 2 3 4 and then 0 4 5 6 7.
    std::array<render_point*, MAX_HOOK_POINTS> piece{polygon[0]};
    for (PointList rim = polygon.subspan(1); rim.size() > 1;) {
        const size_t count = std::min(rim.size(), piece.size() - 1);
        std::ranges::copy(rim.first(count), piece.begin() + 1);
        fill(std::span(piece).first(count + 1));
        // Steps back by one corner, so that the last rim corner of this piece starts the next one
        // and no gap opens between them.
        rim = rim.subspan(count - 1);
    }
}

// False when nothing was filled.
bool clip_and_fill(PointList points, ClipCodes codes, const auto& fill) {
    // Has to outlive the fill: its destructor hands back the temporary points that the visible
    // list may refer to.
    Clipper clipper;
    const PointList visible = codes.any == 0 ? points : clipper.clip_polygon(points);
    if (!project_all(visible))
        return false;
    fill_in_pieces(visible, fill);
    return true;
}

void fill_flat(PointList points) {
    // Large enough without a check, because fill_in_pieces passes on at most MAX_HOOK_POINTS
    // corners at a time.
    std::array<screen_point, MAX_HOOK_POINTS> corners;
    for (size_t i = 0; i < points.size(); ++i)
        corners[i] = {points[i]->p3_sx, points[i]->p3_sy};
    Flat_hook(std::span(corners).first(points.size()));
}

bool draw_projected_line(PointList ends) {
    if (!project_all(ends))
        return false;
    Line_hook(ends[0]->p3_sx, ends[0]->p3_sy, ends[1]->p3_sx, ends[1]->p3_sy);
    return true;
}

// The unit vector across the rod as the eye sees it, flattened into the plane of the screen.
vm_vector rod_sideways(vm_vector bottom, vm_vector top) {
    // The cross product wants true proportions, so the view's scale is taken out and put back.
    vm_vector along = bottom - top;
    along.x = fix_muldiv_guarded(along.x, F1_0, R3d_window_scale.x);
    along.y = fix_muldiv_guarded(along.y, F1_0, R3d_window_scale.y);
    // The eye is the origin, so the vector to the rod's top is also the line of sight. The cross
    // product with the rod's own direction is at right angles to both, which is why the strip
    // shows its full width.
    const vm_vector across = vm_vec_copy_normalize(
        vm_vec_cross(vm_vec_copy_normalize(along), vm_vec_copy_normalize(top)));
    return {fix_mul(across.x, R3d_window_scale.x), fix_mul(across.y, R3d_window_scale.y), 0};
}

}  // namespace

void r3d_set_draw_hooks(TmapHook tmap, FlatHook flat, LineHook line) {
    Tmap_hook = tmap ? tmap : tmap_draw_polygon;
    Flat_hook = flat ? flat : tmap_flat_poly_callback;
    Line_hook = line ? line : draw_canvas_line;
}

DrawResult r3d_draw_poly(PointList points) {
    // A bit in `all` means that every corner is outside the same side, so nothing can be visible.
    // A bit in `any` alone only means that clipping is needed.
    const ClipCodes codes = r3d_combine_codes(points);
    return codes.all == 0 && clip_and_fill(points, codes, fill_flat) ? DrawResult::drawn
                                                                     : DrawResult::off_screen;
}

DrawResult r3d_draw_tmap(PointList points, std::span<const uvl> uvls, const gr_bitmap& bitmap) {
    for (size_t i = 0; i < points.size(); ++i) {
        render_point& point = *points[i];
        point.p3_u = uvls[i].u;
        point.p3_v = uvls[i].v;
        point.p3_l = uvls[i].l;
        // Without these flags the clipper would not work out u, v and light for the points it
        // makes. The values live in the points themselves, so the next textured polygon that
        // shares a point overwrites them.
        point.p3_flags |= PF_HAS_UV | PF_HAS_LIGHT;
    }

    const ClipCodes codes = r3d_combine_codes(points);
    if (codes.all != 0)
        return DrawResult::off_screen;
    const bool filled =
        clip_and_fill(points, codes, [&](PointList visible) { Tmap_hook(bitmap, visible); });
    // A polygon that needed clipping counts as drawn even if nothing was left of it. Only one that
    // lay wholly inside and still could not be projected is rejected.
    return filled || codes.any != 0 ? DrawResult::drawn : DrawResult::rejected;
}

bool r3d_check_facing(PointList points, std::optional<vm_vector> normal, vm_vector point) {
    if (normal)
        return r3d_normal_faces_viewer(point, *normal);
    const vm_vector perp = vm_vec_perp(points[0]->p3_vec, points[1]->p3_vec, points[2]->p3_vec);
    // With the eye at the origin, a corner's position is also the direction from the eye to it. A
    // negative product means that the perpendicular points back towards the eye.
    return vm_vec_dot(perp, points[1]->p3_vec) < 0;
}

DrawResult r3d_draw_poly_facing(PointList points, std::optional<vm_vector> normal,
                                vm_vector point) {
    return r3d_check_facing(points, normal, point) ? r3d_draw_poly(points) : DrawResult::rejected;
}

DrawResult r3d_draw_tmap_facing(PointList points, std::span<const uvl> uvls,
                                const gr_bitmap& bitmap, std::optional<vm_vector> normal,
                                vm_vector point) {
    return r3d_check_facing(points, normal, point) ? r3d_draw_tmap(points, uvls, bitmap)
                                                   : DrawResult::rejected;
}

void r3d_draw_line(render_point& p0, render_point& p1) {
    if (p0.p3_codes & p1.p3_codes)
        return;

    // The line drawer clips on the screen, which will do whenever both ends can be projected.
    const bool in_front = !((p0.p3_codes | p1.p3_codes) & CLIP_BEHIND);
    // When projection fails here, for instance by overflow, the line still gets a second try
    // through the clipper.
    if (in_front && draw_projected_line(std::array{&p0, &p1}))
        return;
    Clipper clipper;
    // An empty result from clip_line is harmless: project_all refuses it before either end is
    // read.
    draw_projected_line(clipper.clip_line(p0, p1));
}

void r3d_draw_sphere(render_point& center, fix radius) {
    if (!r3d_project_point(center))
        return;
    const fix scaled = fix_mul(R3d_window_scale.x, radius);
    // With a scale of 1.0, R3d_canvas_w2 at 160.0 and a depth of 10.0, a radius of 2.0 becomes 2 *
    // 160 / 10 = 32 pixels. Without a value from the checked division no disk is drawn.
    if (const auto pixels = fix_muldiv_checked(scaled, R3d_canvas_w2, center.p3_vec.z))
        gr_draw_disk(center.p3_sx, center.p3_sy, *pixels);
}

DrawResult r3d_draw_sprite(vm_vector position, fix width, fix height, const gr_bitmap& bitmap,
                           int orientation) {
    render_point center = r3d_rotate_point(position);
    if (!r3d_project_point(center))
        return DrawResult::off_screen;
    const auto unscaled_w = fix_muldiv_checked(width, R3d_canvas_w2, center.p3_vec.z);
    const auto unscaled_h = fix_muldiv_checked(height, R3d_canvas_h2, center.p3_vec.z);
    if (!unscaled_w || !unscaled_h)
        return DrawResult::off_screen;

    // These are half extents: a centre at x = 100 with w = 20 covers 80 to 120. The view's scale
    // is applied here because the raw width and height do not contain it.
    const fix w = fix_mul(R3d_window_scale.x, *unscaled_w);
    const fix h = fix_mul(R3d_window_scale.y, *unscaled_h);
    scale_bitmap(bitmap, {center.p3_sx - w, center.p3_sy - h, center.p3_sx + w, center.p3_sy + h},
                 orientation);
    return DrawResult::drawn;
}

DrawResult r3d_draw_rod(const gr_bitmap& bitmap, const render_point& bottom, fix bottom_width,
                        const render_point& top, fix top_width, fix light) {
    // Half a texel inside the texture, so that its edges do not wrap around.
    constexpr fix FIRST = 0x200;
    constexpr fix LAST = F1_0 - FIRST;

    const vm_vector sideways = rod_sideways(bottom.p3_vec, top.p3_vec);
    const vm_vector top_offset = vm_vec_copy_scale(sideways, top_width);
    const vm_vector bottom_offset = vm_vec_copy_scale(sideways, bottom_width);
    // The corners run around the strip, so the signs at the bottom are in the opposite order to
    // those at the top. With the same order at both ends the edges would cross. The texture
    // coordinates below follow this sequence.
    std::array corners{r3d_offset_point(top, top_offset), r3d_offset_point(top, -top_offset),
                       r3d_offset_point(bottom, -bottom_offset),
                       r3d_offset_point(bottom, bottom_offset)};
    const std::array points{&corners[0], &corners[1], &corners[2], &corners[3]};
    // A rod that is out of view counts as dealt with, whereas r3d_draw_tmap would report
    // off_screen for it.
    if (r3d_combine_codes(points).all != 0)
        return DrawResult::drawn;

    const std::array<uvl, 4> uvls{
        {{FIRST, FIRST, light}, {LAST, FIRST, light}, {LAST, LAST, light}, {FIRST, LAST, light}}};
    return r3d_draw_tmap(points, uvls, bitmap);
}
