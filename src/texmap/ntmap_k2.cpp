// The second game's textured polygons: from corners to edges to spans.
#include <algorithm>
#include <limits>

#include "texmap/span_loops_k2.h"
#include "texmap/spans_k2.h"

namespace {

using Driver = void (*)(const tmap_poly&);

enum Interpolation : bool { LINEAR, PERSPECTIVE };

// What the edges carry for each kind of span.
template <Interpolation INTERPOLATION, Lighting LIGHTING>
constexpr unsigned EDGE_VALUES = EDGE_UV | (INTERPOLATION == PERSPECTIVE ? EDGE_Z : EDGE_X) |
                                 (LIGHTING == LIT ? EDGE_L : EDGE_X);

// The limited light stays in the edges, which go on stepping from it.
[[gnu::always_inline]] inline void light_span(tmap_span& span, tmap_vertex& left,
                                              tmap_vertex& right, fix reciprocal, int width) {
    left.l = std::clamp(left.l, 0, MAX_SPAN_LIGHT);
    right.l = std::clamp(right.l, 0, MAX_SPAN_LIGHT);
    const fix step = tmap_safe_light_step(left.l, fix_mul(right.l - left.l, reciprocal), width);
    span.light = left.l >> 8;
    span.light_step = (step >> 8) + (step < 0);
}

// The light of a polygon whose corners are all as bright, as every row would work it out: the edges
// do not step it, and the step along each row is 0.
int even_span_light(const tmap_poly& poly) {
    return std::clamp(poly.vertices[0].l, 0, MAX_SPAN_LIGHT) >> 8;
}

bool is_lit_evenly(const tmap_poly& poly) {
    return std::all_of(poly.vertices.begin(), poly.vertices.begin() + poly.count,
                       [&](const tmap_vertex& vertex) { return vertex.l == poly.vertices[0].l; });
}

// A row that starts left of the canvas keeps its left-end values: the texture shifts a little.
template <Interpolation INTERPOLATION, Lighting LIGHTING, Masking MASKING, bool EVENLY = false>
void draw_rows(const tmap_poly& poly) {
    const RowClip clip;
    constexpr unsigned VALUES = EDGE_VALUES<INTERPOLATION, (EVENLY ? UNLIT : LIGHTING)>;
    const int even_light = EVENLY ? even_span_light(poly) : 0;
    tmap_walk_edges<VALUES>(poly, Tmap_clip_top, [&](int y, tmap_vertex& left, tmap_vertex& right) {
        const auto columns = clip.columns(left, right);
        if (!columns)
            return;
        const int width = right.column() - left.column();
        const fix reciprocal = tmap_reciprocal(width);
        const auto step_of = [&](fix tmap_vertex::*value) {
            return fix_mul(right.*value - left.*value, reciprocal);
        };
        tmap_span span{.dest = tmap_pixel_at(columns->first, y),
                       .count = columns->last - columns->first,
                       .left = {left.u, left.v, left.z},
                       .step = {step_of(&tmap_vertex::u), step_of(&tmap_vertex::v)}};
        if constexpr (EVENLY)
            span.light = even_light;
        else if constexpr (LIGHTING == LIT)
            light_span(span, left, right, reciprocal, width);
        if constexpr (INTERPOLATION == PERSPECTIVE) {
            const int cut = right.column() - columns->last;
            span.step.z = step_of(&tmap_vertex::z);
            span.right = {right.u - cut * span.step.u, right.v - cut * span.step.v,
                          right.z - cut * span.step.z};
            tmap_paint_perspective<LIGHTING, MASKING>(span);
        } else {
            tmap_paint_linear<LIGHTING, MASKING>(span);
        }
    });
}

// By [lit][masked].
template <Interpolation INTERPOLATION>
constexpr Driver DRIVERS[2][2] = {
    {draw_rows<INTERPOLATION, UNLIT, OPAQUE>, draw_rows<INTERPOLATION, UNLIT, MASKED>},
    {draw_rows<INTERPOLATION, LIT, OPAQUE>, draw_rows<INTERPOLATION, LIT, MASKED>}};

// Polygon models light each face evenly.
constexpr Driver EVENLY_LIT_LINEAR_DRIVERS[2] = {draw_rows<LINEAR, LIT, OPAQUE, true>,
                                                 draw_rows<LINEAR, LIT, MASKED, true>};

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
        if (style.lit && is_lit_evenly(poly))
            EVENLY_LIT_LINEAR_DRIVERS[style.masked](poly);
        else
            DRIVERS<LINEAR>[style.lit][style.masked](poly);
    } else if (style.method == TMAP_PERSPECTIVE) {
        divide_by_depth(poly, points);
        DRIVERS<PERSPECTIVE>[style.lit][style.masked](poly);
    }
}
