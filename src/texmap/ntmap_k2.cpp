// The second game's textured polygons: from corners to edges to spans.
#include <limits>

#include "texmap/brush.h"
#include "texmap/spans_k2.h"

namespace {

using SpanLoop = void (*)(const tmap_span&);
using Driver = void (*)(const tmap_poly&);

// The limited light stays in the edges, which go on stepping from it.
void light_span(tmap_span& span, tmap_vertex& left, tmap_vertex& right, int width) {
    left.l = std::clamp(left.l, 0, MAX_SPAN_LIGHT);
    right.l = std::clamp(right.l, 0, MAX_SPAN_LIGHT);
    const fix step = tmap_safe_light_step(left.l, tmap_step(left, right, width).l, width);
    span.light = left.l >> 8;
    span.light_step = (step >> 8) + (step < 0);
}

// A row that starts left of the canvas keeps its left-end values: the texture shifts a little.
template <SpanLoop span_loop, Lighting LIGHTING>
void draw_rows(const tmap_poly& poly) {
    tmap_walk_edges(poly, Tmap_clip_top, [](int y, tmap_vertex& left, tmap_vertex& right) {
        const auto columns = tmap_clip_row(left, right);
        if (!columns)
            return;
        const int width = right.column() - left.column();
        const int cut = right.column() - columns->last;
        const tmap_vertex step = tmap_step(left, right, width);
        tmap_span span{
            .dest = tmap_pixel_at(columns->first, y),
            .count = columns->last - columns->first,
            .left = {left.u, left.v, left.z},
            .step = {step.u, step.v, step.z},
            .right = {right.u - cut * step.u, right.v - cut * step.v, right.z - cut * step.z}};
        if constexpr (LIGHTING == LIT)
            light_span(span, left, right, width);
        span_loop(span);
    });
}

constexpr Driver tmap_poly_linear = draw_rows<tmap_span_linear, UNLIT>;
constexpr Driver tmap_poly_linear_masked = draw_rows<tmap_span_linear_masked, UNLIT>;
constexpr Driver tmap_poly_lit_linear = draw_rows<tmap_span_lit_linear, LIT>;
constexpr Driver tmap_poly_lit_linear_masked = draw_rows<tmap_span_lit_linear_masked, LIT>;
constexpr Driver tmap_poly_persp = draw_rows<tmap_span_persp, UNLIT>;
constexpr Driver tmap_poly_persp_masked = draw_rows<tmap_span_persp_masked, UNLIT>;
constexpr Driver tmap_poly_lit_persp = draw_rows<tmap_span_lit_persp, LIT>;
constexpr Driver tmap_poly_lit_persp_masked = draw_rows<tmap_span_lit_persp_masked, LIT>;

// By [lit][masked].
constexpr Driver LINEAR_DRIVERS[2][2] = {{tmap_poly_linear, tmap_poly_linear_masked},
                                         {tmap_poly_lit_linear, tmap_poly_lit_linear_masked}};
constexpr Driver PERSPECTIVE_DRIVERS[2][2] = {{tmap_poly_persp, tmap_poly_persp_masked},
                                              {tmap_poly_lit_persp, tmap_poly_lit_persp_masked}};

// What is linear on the screen is 1/z, u/z and v/z. Taking depth relative to the nearest corner
// keeps their precision at any distance.
void divide_by_depth(tmap_poly& poly, PointList points) {
    fix nearest = std::numeric_limits<fix>::max();
    for (render_point* point : points) {
        point->p3_vec.z = std::max(point->p3_vec.z, MIN_TMAP_DEPTH);
        nearest = std::min(nearest, point->p3_vec.z);
    }
    for (int i = 0; i < poly.count; i++) {
        tmap_vertex& vertex = poly.vertices[i];
        vertex.z = fix_div(nearest, points[i]->p3_vec.z) << 13;
        vertex.u = fix_mul(vertex.z >> Z_INDEX_SHIFT, vertex.u);
        vertex.v = fix_mul(vertex.z >> Z_INDEX_SHIFT, vertex.v);
    }
}

}  // namespace

void tmap_draw_textured(PointList points, TextureStyle style) {
    tmap_poly poly(points);
    if (style.method == TMAP_LINEAR) {
        LINEAR_DRIVERS[style.lit][style.masked](poly);
    } else if (style.method == TMAP_PERSPECTIVE) {
        divide_by_depth(poly, points);
        PERSPECTIVE_DRIVERS[style.lit][style.masked](poly);
    }
}
