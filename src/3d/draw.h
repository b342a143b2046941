// Polygons, lines, spheres, sprites and rods on the current canvas. Flat figures take its colour.
#pragma once

#include <optional>
#include <span>

#include "3d/hooks.h"
#include "3d/point.h"

enum class DrawResult {
    drawn = 0,       // or dealt with
    off_screen = 1,  // or not drawn
    rejected = 255,  // facing away, or too near the eye to project
};

// Polygons are convex and have at most this many corners.
constexpr int MAX_POINTS_PER_POLY = 25;

DrawResult r3d_draw_poly(PointList points);

// Stores each triple in its point first.
DrawResult r3d_draw_tmap(PointList points, std::span<const uvl> uvls, const gr_bitmap& bitmap);

// With a normal, `point` is a point of the polygon in the world. Without one, the first three
// corners decide: they run clockwise on the screen when the polygon faces the viewer.
bool r3d_check_facing(PointList points, std::optional<vm_vector> normal = std::nullopt,
                      vm_vector point = {});
DrawResult r3d_draw_poly_facing(PointList points, std::optional<vm_vector> normal = std::nullopt,
                                vm_vector point = {});
DrawResult r3d_draw_tmap_facing(PointList points, std::span<const uvl> uvls,
                                const gr_bitmap& bitmap,
                                std::optional<vm_vector> normal = std::nullopt,
                                vm_vector point = {});

void r3d_draw_line(render_point& p0, render_point& p1);

// A filled disk.
void r3d_draw_sphere(render_point& center, fix radius);

// A bitmap that reaches `width` and `height` to either side of a world point. `orientation` is
// the scaler's mirroring, which the first game does not have.
DrawResult r3d_draw_sprite(vm_vector position, fix width, fix height, const gr_bitmap& bitmap,
                           int orientation = 0);

// A textured strip between two rotated points that turns its face to the viewer.
DrawResult r3d_draw_rod(const gr_bitmap& bitmap, const render_point& bottom, fix bottom_width,
                        const render_point& top, fix top_width, fix light);
