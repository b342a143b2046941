// The second game's span loops: each writes one row of a polygon.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "texmap/polygon.h"

// The inverse depth z is 1 << 29 at a polygon's nearest corner; its top bits index this table.
constexpr int Z_INDEX_SHIFT = 18;

inline constexpr auto Tmap_z_reciprocal_table = [] {
    std::array<fix, 4096> table{F1_0, F1_0};
    for (int j = 2; j < std::ssize(table); j++)
        table[j] = static_cast<fix>((int64_t{1} << 33) / (2 * j + 1));
    return table;
}();

// In the linear loops z is not used, and u and v are plain texels.
struct SpanValues {
    fix u, v, z;
};

struct tmap_span {
    uint8_t* dest;
    int count;  // pixels - 1
    SpanValues left;
    SpanValues step;   // per pixel
    SpanValues right;  // perspective only
    int light;         // the row of the fade table in 8.8
    int light_step;
};

// The masked loops leave the pixels under TRANSPARENT_COLOR alone.
void tmap_span_linear(const tmap_span& span);
void tmap_span_linear_masked(const tmap_span& span);
void tmap_span_lit_linear(const tmap_span& span);
void tmap_span_lit_linear_masked(const tmap_span& span);

// These draw nothing of a span that is one pixel long.
void tmap_span_persp(const tmap_span& span);
void tmap_span_persp_masked(const tmap_span& span);
void tmap_span_lit_persp(const tmap_span& span);
void tmap_span_lit_persp_masked(const tmap_span& span);

// The columns that are drawn of a row, both included.
struct SpanColumns {
    int first, last;
};

// The clip window's columns, read once for a polygon: nothing that a span writes can move them.
struct RowClip {
    int clip_left = Tmap_clip_left;
    int last_column = tmap_last_column();

    // Nothing when the edges have crossed or the row misses the clip window.
    std::optional<SpanColumns> columns(const tmap_vertex& left, const tmap_vertex& right) const {
        const SpanColumns columns{std::max(left.column(), 0),
                                  std::min(right.column(), last_column)};
        if (left.x > right.x || columns.first > columns.last || right.column() < clip_left)
            return std::nullopt;
        return columns;
    }
};
