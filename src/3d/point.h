// A point on its way from the world to the screen.
#pragma once

#include <cstdint>
#include <span>

#include "vecmat/vecmat.h"

// Clip codes: the planes of the view pyramid that a point lies outside.
constexpr uint8_t CLIP_LEFT = 0x01;
constexpr uint8_t CLIP_RIGHT = 0x02;
constexpr uint8_t CLIP_BOTTOM = 0x04;
constexpr uint8_t CLIP_TOP = 0x08;
constexpr uint8_t CLIP_BEHIND = 0x80;

constexpr uint8_t PF_PROJECTED = 0x01;   // the screen position is valid
constexpr uint8_t PF_OVERFLOW = 0x02;    // the screen position does not fit a fix
constexpr uint8_t PF_TEMP_POINT = 0x04;  // the point belongs to the clipper
constexpr uint8_t PF_HAS_UV = 0x08;
constexpr uint8_t PF_HAS_LIGHT = 0x10;

struct render_point {
    vm_vector p3_vec;  // in view space: x right, y up, z forward
    fix p3_u, p3_v, p3_l;
    fix p3_sx, p3_sy;  // in pixels
    uint8_t p3_codes;
    uint8_t p3_flags;
};

// The corners of a polygon, in order.
using PointList = std::span<render_point* const>;

// A corner's texture coordinates and light.
struct uvl {
    fix u, v, l;

    bool operator==(const uvl&) const = default;
};

// In pixels.
struct screen_point {
    fix x, y;

    bool operator==(const screen_point&) const = default;
};

// The codes of several points together.
struct ClipCodes {
    uint8_t any = 0;     // 0 when the figure needs no clipping
    uint8_t all = 0xFF;  // not 0 when the figure is out of sight

    constexpr void add(uint8_t codes) {
        any |= codes;
        all &= codes;
    }
};

constexpr ClipCodes r3d_combine_codes(PointList points) {
    ClipCodes codes;
    for (const render_point* point : points)
        codes.add(point->p3_codes);
    return codes;
}

// Computes, stores and returns the point's clip codes.
constexpr uint8_t r3d_code_point(render_point& point) {
    const auto [x, y, z] = point.p3_vec;
    point.p3_codes =
        static_cast<uint8_t>((x < -z) * CLIP_LEFT | (x > z) * CLIP_RIGHT | (y < -z) * CLIP_BOTTOM |
                             (y > z) * CLIP_TOP | (z <= 0) * CLIP_BEHIND);
    return point.p3_codes;
}
