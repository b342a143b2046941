// Laying one 64 x 64 texture over another, in any of four rotations.
#pragma once

#include <cstdint>

#include "2d/bitmap.h"

// The index of the overlay pixel that lands on (x, y). The rotation is 0..3.
constexpr int texmerge_overlay_index(int rotation, int x, int y) {
    constexpr int LAST = TEXTURE_SIZE - 1;
    switch (rotation) {
    case 1:
        return x * TEXTURE_SIZE + LAST - y;
    case 2:
        return (LAST - y) * TEXTURE_SIZE + LAST - x;
    case 3:
        return (LAST - x) * TEXTURE_SIZE + y;
    default:
        return y * TEXTURE_SIZE + x;
    }
}

// Each block has TEXTURE_PIXELS bytes. The base shows where the overlay is TRANSPARENT_COLOR.
void texmerge_rotate_0(const uint8_t* base, const uint8_t* overlay, uint8_t* merged);
void texmerge_rotate_1(const uint8_t* base, const uint8_t* overlay, uint8_t* merged);
void texmerge_rotate_2(const uint8_t* base, const uint8_t* overlay, uint8_t* merged);
void texmerge_rotate_3(const uint8_t* base, const uint8_t* overlay, uint8_t* merged);
