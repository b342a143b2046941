// The routines that fill what the 3D layer has clipped and projected.
#pragma once

#include <span>

#include "3d/point.h"

struct gr_bitmap;

using TmapHook = void (*)(const gr_bitmap& bitmap, PointList points);
using FlatHook = void (*)(std::span<const screen_point> corners);
using LineHook = void (*)(fix x0, fix y0, fix x1, fix y1);

// A null hook is the default one.
void r3d_set_draw_hooks(TmapHook tmap, FlatHook flat, LineHook line);

// The defaults for polygons, and their set-up for each frame. The texture mapper defines them.
void tmap_setup_frame();
void tmap_draw_polygon(const gr_bitmap& bitmap, PointList points);
void tmap_flat_poly_callback(std::span<const screen_point> corners);
