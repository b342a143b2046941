/*
 * Builds the span loop templates for each pairing of lighting and masking and for both ways of
 * stepping the texture. The choice is settled at compile time, so a caller makes it by picking a
 * function and no pixel pays for a test.
 */
#include "texmap/spans_k2.h"

#include "texmap/span_loops_k2.h"

void tmap_span_linear(const tmap_span& span) {
    tmap_paint_linear<UNLIT, OPAQUE>(span);
}

void tmap_span_linear_masked(const tmap_span& span) {
    tmap_paint_linear<UNLIT, MASKED>(span);
}

void tmap_span_lit_linear(const tmap_span& span) {
    tmap_paint_linear<LIT, OPAQUE>(span);
}

void tmap_span_lit_linear_masked(const tmap_span& span) {
    tmap_paint_linear<LIT, MASKED>(span);
}

void tmap_span_persp(const tmap_span& span) {
    tmap_paint_perspective<UNLIT, OPAQUE>(span);
}

void tmap_span_persp_masked(const tmap_span& span) {
    tmap_paint_perspective<UNLIT, MASKED>(span);
}

void tmap_span_lit_persp(const tmap_span& span) {
    tmap_paint_perspective<LIT, OPAQUE>(span);
}

void tmap_span_lit_persp_masked(const tmap_span& span) {
    tmap_paint_perspective<LIT, MASKED>(span);
}
