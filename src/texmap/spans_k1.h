// The first game's perspective span loops: each writes one row of a polygon.
#pragma once

#include <cstdint>

#include "texmap/polygon.h"

struct PerspectiveSpan {
    uint8_t* dest;  // its alignment decides where the runs begin, and so the pixels
    int pixels;
    tmap_vertex left;  // u/z, v/z, 1/z and light
    tmap_vertex step;  // the same per pixel
    bool masked;       // leave the pixels under TRANSPARENT_COLOR alone
};

// Both stop where 1/z, their divisor, is 0.
void tmap_span_perspective(const PerspectiveSpan& span);
void tmap_span_lit_perspective(const PerspectiveSpan& span);
