// The first game's textured polygons: from corners to edges to spans.
#include "texmap/brush.h"
#include "texmap/spans_k1.h"

namespace {

// Another value of Tmap_interpolation that means perspective.
constexpr int TMAP_PERSPECTIVE_ALIAS = 3;

// 1/z is this over the depth: as large as leaves room for u/z and v/z.
constexpr int64_t INVERSE_DEPTH_SCALE = int64_t{12} << 32;

// The margins take up the rounding of the linear light step.
constexpr fix MIN_LINEAR_LIGHT = 0.5_fix;
constexpr fix MAX_LINEAR_LIGHT = 31.0_fix;

// The columns that are drawn of a row, both included. A row that starts left of the canvas keeps
// its left-end values: the texture shifts a little.
struct RowColumns {
    RowColumns(const tmap_vertex& left, const tmap_vertex& right)
        : first(std::max(left.column(), 0)),
          last(std::min(right.column(), tmap_last_column())),
          empty(left.x > right.x || first > last) {}

    int first;
    int last;
    bool empty;
};

template <Lighting LIGHTING, Masking MASKING>
void tmap_scanline_linear(int y, tmap_vertex left, tmap_vertex right) {
    const RowColumns columns(left, right);
    if (columns.empty)
        return;
    left.l = std::clamp(left.l, MIN_LINEAR_LIGHT, MAX_LINEAR_LIGHT);
    right.l = std::clamp(right.l, MIN_LINEAR_LIGHT, MAX_LINEAR_LIGHT);
    const tmap_vertex step = tmap_step(left, right, right.column() - left.column());

    Brush<LIGHTING, MASKING, 16> brush{tmap_pixel_at(columns.first, y), left.l, step.l};
    brush.paint_line({left.u, left.v}, {step.u, step.v}, columns.last - columns.first + 1);
}

// Linear polygons heed only the right and the bottom of the clip window.
template <Lighting LIGHTING, Masking MASKING>
void draw_linear_rows(const tmap_poly& poly) {
    tmap_walk_edges(poly, 0, [](int y, const tmap_vertex& left, const tmap_vertex& right) {
        tmap_scanline_linear<LIGHTING, MASKING>(y, left, right);
    });
}

void tmap_draw_linear(const tmap_poly& poly, TextureStyle style) {
    constexpr void (*DRIVERS[2][2])(const tmap_poly&) = {
        {draw_linear_rows<UNLIT, OPAQUE>, draw_linear_rows<UNLIT, MASKED>},
        {draw_linear_rows<LIT, OPAQUE>, draw_linear_rows<LIT, MASKED>}};
    DRIVERS[style.lit][style.masked](poly);
}

void tmap_scanline_perspective(int y, tmap_vertex left, tmap_vertex right, TextureStyle style) {
    const RowColumns columns(left, right);
    if (columns.empty || columns.last < Tmap_clip_left)
        return;
    left.l = std::clamp(left.l, 0, MAX_SPAN_LIGHT);
    right.l = std::clamp(right.l, 0, MAX_SPAN_LIGHT);
    PerspectiveSpan span{.dest = tmap_pixel_at(columns.first, y),
                         .pixels = columns.last - columns.first + 1,
                         .left = left,
                         .step = tmap_step(left, right, right.column() - left.column()),
                         .masked = style.masked};
    if (style.lit) {
        span.step.l = tmap_safe_light_step(left.l, span.step.l, columns.last - left.column());
        tmap_span_lit_perspective(span);
    } else {
        tmap_span_perspective(span);
    }
}

// What is linear on the screen is 1/z, u/z and v/z.
void tmap_draw_perspective(tmap_poly& poly, PointList points, TextureStyle style) {
    for (int i = 0; i < poly.count; i++) {
        tmap_vertex& vertex = poly.vertices[i];
        vertex.z = static_cast<fix>(INVERSE_DEPTH_SCALE / points[i]->p3_vec.z);
        vertex.u = fix_mul(vertex.u, vertex.z);
        vertex.v = fix_mul(vertex.v, vertex.z);
    }
    tmap_walk_edges(poly, Tmap_clip_top, [=](int y, tmap_vertex& left, tmap_vertex& right) {
        tmap_scanline_perspective(y, left, right, style);
    });
}

}  // namespace

void tmap_draw_textured(PointList points, TextureStyle style) {
    for (render_point* point : points)
        point->p3_vec.z = std::max(point->p3_vec.z, MIN_TMAP_DEPTH);
    tmap_poly poly(points);
    if (style.method == TMAP_LINEAR)
        tmap_draw_linear(poly, style);
    else if (style.method == TMAP_PERSPECTIVE || style.method == TMAP_PERSPECTIVE_ALIAS)
        tmap_draw_perspective(poly, points, style);
}
