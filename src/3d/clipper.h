// Clipping against the four sides of the view pyramid. They meet at the eye, so there is no need
// for a near plane.
#pragma once

#include <array>

#include "3d/point.h"

// The size of the pool of temporary points, and the most corners that clipping can produce.
constexpr int MAX_POINTS_IN_POLY = 100;

// How many temporary points are handed out.
inline int free_point_num = 0;

// Clips one figure. The result, and the temporary points in it, last as long as the clipper.
class Clipper {
public:
    Clipper() : first_point_(free_point_num) {}
    Clipper(const Clipper&) = delete;
    Clipper& operator=(const Clipper&) = delete;
    ~Clipper() { free_point_num = first_point_; }

    // Both give an empty list when nothing is left.
    PointList clip_polygon(PointList polygon);
    PointList clip_line(render_point& p0, render_point& p1);

private:
    using CornerBuffer = std::array<render_point*, MAX_POINTS_IN_POLY>;

    int first_point_;
    std::array<CornerBuffer, 2> corners_;  // each plane reads one and fills the other
};
