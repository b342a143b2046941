// The bodies of the second game's span loops, for the drivers to build into their walks.
#pragma once

#include "texmap/brush.h"
#include "texmap/spans_k2.h"

// Up to this many pixels after the last run go on with its step.
constexpr int SHORT_REMAINDER = 5;

template <Lighting LIGHTING, Masking MASKING>
[[gnu::always_inline]] inline void tmap_paint_linear(const tmap_span& span) {
    Brush<LIGHTING, MASKING> brush{span.dest, span.light, span.light_step};
    brush.paint_line({span.left.u, span.left.v}, {span.step.u, span.step.v}, span.count + 1);
}

inline TexturePoint tmap_divide_by_z(SpanValues values) {
    const size_t index = (values.z >> Z_INDEX_SHIFT) & (Tmap_z_reciprocal_table.size() - 1);
    const fix r = Tmap_z_reciprocal_table[index];
    return {fix_mul(r, values.u), fix_mul(r, values.v)};
}

template <Lighting LIGHTING, Masking MASKING>
[[gnu::always_inline]] inline void tmap_paint_perspective(const tmap_span& span) {
    if (span.count == 0)
        return;
    const int runs = span.count / RUN_LENGTH;
    const int remainder = span.count % RUN_LENGTH + 1;

    Brush<LIGHTING, MASKING> brush{span.dest, span.light, span.light_step};
    SpanValues values = span.left;
    TexturePoint start = tmap_divide_by_z(values);
    PackedPoint position;
    PackedPoint step;
    for (int run = 0; run < runs; run++) {
        values.u += span.step.u * RUN_LENGTH;
        values.v += span.step.v * RUN_LENGTH;
        values.z += span.step.z * RUN_LENGTH;
        const TexturePoint end = tmap_divide_by_z(values);
        position = PackedPoint(start);
        step = PackedPoint::run_step(end - start);
        brush.paint_run(position, step);
        start = end;
    }

    if (runs == 0 || remainder > SHORT_REMAINDER) {
        position = PackedPoint(start);
        step = PackedPoint((tmap_divide_by_z(span.right) - start) / (remainder - 1));
    }
    // Here it is the colour after lighting that decides what is a hole.
    for (int i = 0; i < remainder; i++) {
        const uint8_t color = brush.shade(brush.texture[position.texel()]);
        if (MASKING == OPAQUE || color != TRANSPARENT_COLOR)
            *brush.dest = color;
        brush.skip();
        position += step;
    }
}
