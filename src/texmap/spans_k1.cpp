#include "texmap/spans_k1.h"

#include "texmap/brush.h"

namespace {

constexpr uintptr_t RUN_ALIGNMENT = 4;
constexpr fix MIN_REMAINDER_DIVISOR = 32;

// u/z, v/z and 1/z at one pixel.
struct Projected {
    fix u, v, z;

    Projected after(int pixels, const tmap_vertex& step) const {
        return {u + pixels * step.u, v + pixels * step.v, z + pixels * step.z};
    }

    // Rounded toward zero, to this many bits of a texel.
    TexturePoint divide(int fraction_bits) const {
        const auto quotient = [&](fix value) {
            return static_cast<fix>((int64_t{value} << fraction_bits) / z << (16 - fraction_bits));
        };
        return {quotient(u), quotient(v)};
    }

    unsigned exact_texel() const { return divide(0).texel(); }
    TexturePoint run_end() const { return divide(4); }
};

// Depth grows by a third or more within a run: too fast for a straight line.
bool is_steep(const Projected& at, const tmap_vertex& step) {
    const int64_t z_ahead = at.after(RUN_LENGTH, step).z;
    return z_ahead < 0 || 3 * int64_t{at.z} >= 4 * z_ahead;
}

// The three stages of a span. Each leaves `at` on the first pixel it has not drawn.
template <Lighting LIGHTING, Masking MASKING>
struct SpanPainter {
    Brush<LIGHTING, MASKING> brush;
    Projected at;
    const tmap_vertex& step;

    void paint_exactly(int pixels) {
        for (; pixels > 0 && at.z != 0; pixels--) {
            brush.paint(at.exact_texel());
            at = at.after(1, step);
        }
    }

    void paint_runs(int runs, TexturePoint& start) {
        for (; runs > 0; runs--) {
            at = at.after(RUN_LENGTH, step);
            if (at.z == 0)
                return;
            const TexturePoint end = at.run_end();
            PackedPoint position(start);
            brush.paint_run(position, PackedPoint::run_step(end - start));
            start = end;
        }
    }

    void paint_remainder(int pixels, TexturePoint start) {
        Projected end = at.after(pixels, step);
        end.z = std::max(end.z, MIN_REMAINDER_DIVISOR);
        PackedPoint position(start);
        const PackedPoint texel_step((end.run_end() - start) / pixels);
        for (; pixels > 0; pixels--) {
            brush.paint(position.texel());
            position += texel_step;
        }
    }
};

template <Lighting LIGHTING, Masking MASKING>
[[gnu::flatten]] void paint_span(const PerspectiveSpan& span) {
    // The light step is rounded toward zero, so that it cannot carry the light below row 0.
    SpanPainter<LIGHTING, MASKING> painter{
        .brush = {span.dest, span.left.l >> 8, span.step.l / 256},
        .at = {span.left.u, span.left.v, span.left.z},
        .step = span.step};

    const auto unaligned =
        static_cast<int>(-reinterpret_cast<uintptr_t>(span.dest) % RUN_ALIGNMENT);
    const int leading = std::min(unaligned, span.pixels);
    painter.paint_exactly(leading);
    const int pixels = span.pixels - leading;
    if (pixels == 0 || painter.at.z == 0)
        return;

    TexturePoint start = painter.at.run_end();
    painter.paint_runs(pixels / RUN_LENGTH, start);
    const int remainder = pixels % RUN_LENGTH;
    if (remainder == 0 || painter.at.z == 0)
        return;

    if (is_steep(painter.at, span.step))
        painter.paint_exactly(remainder);
    else
        painter.paint_remainder(remainder, start);
}

}  // namespace

void tmap_span_perspective(const PerspectiveSpan& span) {
    if (span.masked)
        paint_span<UNLIT, MASKED>(span);
    else
        paint_span<UNLIT, OPAQUE>(span);
}

void tmap_span_lit_perspective(const PerspectiveSpan& span) {
    if (span.masked)
        paint_span<LIT, MASKED>(span);
    else
        paint_span<LIT, OPAQUE>(span);
}
