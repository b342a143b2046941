// The texture mapper: fills the polygons that the 3D layer has clipped and projected.
//
// Its entries, `tmap_setup_frame`, `tmap_draw_polygon` and `tmap_flat_poly_callback`, are the 3D
// layer's default hooks. Corners run clockwise on the screen; the other way round draws nothing.
#pragma once

#include "3d/hooks.h"

// 0 draws textures as they are, anything else through the fade table.
inline int Lighting_on = 1;

constexpr int TMAP_BY_DEPTH = 0;  // perspective up to Perspective_tmap_depth, linear beyond
constexpr int TMAP_LINEAR = 1;
constexpr int TMAP_PERSPECTIVE = 2;

inline int Tmap_interpolation = TMAP_BY_DEPTH;

// How many segments lie between the viewer and what is being drawn.
inline int Current_segment_depth = 0;

// The detail level sets both.
inline int Perspective_tmap_depth = 0;
inline int Textured_face_depth = 0;  // deeper opaque faces are filled flat

// In pixels, inclusive; each frame starts with the whole canvas. The window saves work and is no
// mask: a span that reaches into it is not cut at its left edge.
inline int Tmap_clip_left = 0;
inline int Tmap_clip_top = 0;
inline int Tmap_clip_right = 0;
inline int Tmap_clip_bottom = 0;

// Fills the polygon with the bitmap's average colour, lit by the mean of its corners' light.
void tmap_draw_flat(const gr_bitmap& bitmap, PointList points);
