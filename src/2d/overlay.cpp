/*
 * Merges two textures into a third, taking the base's pixel wherever the overlay is transparent.
 * The public functions differ only in the rotation they pass to merge, which turns the overlay and
 * leaves the base as it is.
 */
#include "2d/overlay.h"

namespace {

template <int Rotation>
void merge(const uint8_t* base, const uint8_t* overlay, uint8_t* merged) {
    for (int y = 0; y < TEXTURE_SIZE; y++) {
        for (int x = 0; x < TEXTURE_SIZE; x++) {
            const int i = y * TEXTURE_SIZE + x;
            // With Rotation 1, (0, 0) takes overlay pixel 63, the right end of its top row. Since
            // overlay pixels are read out of order, `merged` must not be the overlay's own block.
            const uint8_t above = overlay[texmerge_overlay_index(Rotation, x, y)];
            merged[i] = above == TRANSPARENT_COLOR ? base[i] : above;
        }
    }
}

}  // namespace

void texmerge_rotate_0(const uint8_t* base, const uint8_t* overlay, uint8_t* merged) {
    merge<0>(base, overlay, merged);
}

void texmerge_rotate_1(const uint8_t* base, const uint8_t* overlay, uint8_t* merged) {
    merge<1>(base, overlay, merged);
}

void texmerge_rotate_2(const uint8_t* base, const uint8_t* overlay, uint8_t* merged) {
    merge<2>(base, overlay, merged);
}

void texmerge_rotate_3(const uint8_t* base, const uint8_t* overlay, uint8_t* merged) {
    merge<3>(base, overlay, merged);
}
