// What both games' mappers stand on: the target, the polygon record and the walk down its edges.
#pragma once

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <span>

#include "texmap/texmap.h"

// Room for whatever the clipper makes of the largest polygon.
constexpr int MAX_TMAP_VERTS = 100;
constexpr int MAX_Y_POINTERS = 1024;

// A light value is a row of the fade table in 16.16.
constexpr fix MAX_SPAN_LIGHT = 31.5_fix;

// Nearer corners count as this far away, so that depth is a safe divisor.
constexpr fix MIN_TMAP_DEPTH = 256;

// The canvas of this frame.
struct TmapTarget {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

inline TmapTarget Tmap_target;
inline std::array<int, MAX_Y_POINTERS> Tmap_row_offsets;

// The 64 x 64 texels of the polygon being drawn.
inline const uint8_t* Tmap_texture_pixels = nullptr;

inline uint8_t* tmap_pixel_at(int x, int y) {
    return Tmap_target.pixels + Tmap_row_offsets[y] + x;
}

// The clip window is anybody's to set, so the canvas has the last word.
inline int tmap_last_column() {
    return std::min(Tmap_clip_right, Tmap_target.width - 1);
}

inline int tmap_last_row() {
    return std::min(Tmap_clip_bottom, Tmap_target.height - 1);
}

inline constexpr auto Tmap_reciprocal_table = [] {
    std::array<fix, 321> table{F1_0};
    for (int n = 1; n < std::ssize(table); n++)
        table[n] = F1_0 / n;
    return table;
}();

// 1 / length. A polygon that is not convex has edges of negative height, which count as 0.
inline fix tmap_reciprocal(int length) {
    if (length >= std::ssize(Tmap_reciprocal_table))
        return F1_0 / length;
    return Tmap_reciprocal_table[std::max(length, 0)];
}

// A corner, a point on an edge, or the step from one such point to the next.
struct tmap_vertex {
    fix x, y;  // in pixels
    fix u, v;  // in texels; times z when drawn in perspective
    fix z;     // inverse depth, on each game's own scale
    fix l;

    int column() const { return fix_to_int(x); }
    int row() const { return fix_to_int(y); }
};

// The values of a vertex that a walk down the edges keeps up to date; x always is.
enum EdgeValues : unsigned {
    EDGE_X = 0,
    EDGE_UV = 1,
    EDGE_Z = 2,
    EDGE_L = 4,
    EDGE_ALL = EDGE_UV | EDGE_Z | EDGE_L,
};

// The change of each value from `a` to `b`, spread over `length` rows or pixels. The values that
// are not asked for are left at 0.
template <unsigned VALUES = EDGE_ALL>
tmap_vertex tmap_step(const tmap_vertex& a, const tmap_vertex& b, int length) {
    const fix r = tmap_reciprocal(length);
    tmap_vertex step{.x = fix_mul(b.x - a.x, r)};
    if constexpr ((VALUES & EDGE_UV) != 0) {
        step.u = fix_mul(b.u - a.u, r);
        step.v = fix_mul(b.v - a.v, r);
    }
    if constexpr ((VALUES & EDGE_Z) != 0)
        step.z = fix_mul(b.z - a.z, r);
    if constexpr ((VALUES & EDGE_L) != 0)
        step.l = fix_mul(b.l - a.l, r);
    return step;
}

// Bends a light step back when rounding would carry it out of the fade table within `width` pixels.
inline fix tmap_safe_light_step(fix light, fix step, int width) {
    constexpr fix NUDGE = 12;
    const fix end = light + step * width;
    return end < 0 ? step + NUDGE : end > MAX_SPAN_LIGHT ? step - NUDGE : step;
}

struct tmap_poly {
    explicit tmap_poly(PointList points);
    explicit tmap_poly(std::span<const screen_point> corners);

    int count;
    std::array<tmap_vertex, MAX_TMAP_VERTS> vertices;
};

inline int tmap_prev_vertex(const tmap_poly& poly, int index) {
    return (index == 0 ? poly.count : index) - 1;
}

inline int tmap_next_vertex(const tmap_poly& poly, int index) {
    return index + 1 == poly.count ? 0 : index + 1;
}

// The vertices at which the walk down a polygon starts and ends. The left edge begins at `top`.
struct PolygonTop {
    int top;
    int left_bottom;
    int right_top;  // the far end of a flat top
    int right_bottom;
    int bottom;

    bool operator==(const PolygonTop&) const = default;
};

PolygonTop tmap_find_top_vertex(const tmap_poly& poly);

// One side of a polygon, followed downward row by row. `following` is the way round. Of the values
// that are not in VALUES, `at` keeps those of the edge's upper end.
template <int following(const tmap_poly&, int), unsigned VALUES>
class PolygonEdge {
public:
    PolygonEdge(const tmap_poly& poly, int from, int to) : poly_(poly) { start(from, to); }

    // On the row of its lower end, goes on to the next edge that leaves that row.
    void turn_corner(int y) {
        if (y != end_row_)
            return;
        int from = end_;
        while (poly_.vertices[following(poly_, from)].row() == y)
            from = following(poly_, from);
        start(from, following(poly_, from));
    }

    // By `rows` steps at once: with wrapping arithmetic that is the same as one at a time.
    void advance(int rows = 1) {
        at.x += rows * step_.x;
        if constexpr ((VALUES & EDGE_UV) != 0) {
            at.u += rows * step_.u;
            at.v += rows * step_.v;
        }
        if constexpr ((VALUES & EDGE_Z) != 0)
            at.z += rows * step_.z;
        if constexpr ((VALUES & EDGE_L) != 0)
            at.l += rows * step_.l;
    }

    // The next row below `y` on which turn_corner has anything to do.
    int next_corner_row(int y) const { return end_row_ > y ? end_row_ : INT_MAX; }

    tmap_vertex at;

private:
    void start(int from, int to) {
        at = poly_.vertices[from];
        end_ = to;
        end_row_ = poly_.vertices[to].row();
        step_ = tmap_step<VALUES>(at, poly_.vertices[to], end_row_ - at.row());
    }

    const tmap_poly& poly_;
    tmap_vertex step_;
    int end_;
    int end_row_;
};

// Calls draw_row(y, left, right) for each row of the polygon from `first_row` down to the bottom of
// the clip window. The edges go on from whatever it leaves in `left` and `right`; they carry the
// values in VALUES, and x.
template <unsigned VALUES = EDGE_ALL>
void tmap_walk_edges(const tmap_poly& poly, int first_row, auto draw_row) {
    if (poly.count == 0)
        return;
    const PolygonTop ends = tmap_find_top_vertex(poly);
    const int last_row = std::min(poly.vertices[ends.bottom].row(), tmap_last_row());
    first_row = std::max(first_row, 0);
    if (last_row < first_row)
        return;

    PolygonEdge<tmap_prev_vertex, VALUES> left(poly, ends.top, ends.left_bottom);
    PolygonEdge<tmap_next_vertex, VALUES> right(poly, ends.right_top, ends.right_bottom);
    int y = poly.vertices[ends.top].row();
    // The rows above the first one drawn only move the edges, from one corner to the next. They lie
    // above the last row too, so every corner among them is turned.
    while (y < first_row) {
        left.turn_corner(y);
        right.turn_corner(y);
        const int next = std::min({first_row, left.next_corner_row(y), right.next_corner_row(y)});
        left.advance(next - y);
        right.advance(next - y);
        y = next;
    }
    for (; y <= last_row; y++) {
        if (y < last_row) {
            left.turn_corner(y);
            right.turn_corner(y);
        }
        if (y >= first_row)
            draw_row(y, left.at, right.at);
        left.advance();
        right.advance();
    }
}

// The colour that stands in for the bitmap in the polygon's light.
uint8_t tmap_flat_color(const gr_bitmap& bitmap, PointList points);

struct TextureStyle {
    int method;  // as Tmap_interpolation, but never TMAP_BY_DEPTH
    bool lit;
    bool masked;
};

// Draws with Tmap_texture_pixels. Each game has its own.
void tmap_draw_textured(PointList points, TextureStyle style);
