/*
 * Makes bitmaps that own their pixels and views that borrow them. An owner is its own view, so the
 * view's fields and the pixel pointer have to move and empty together.
 */
#include "2d/bitmap.h"

#include <algorithm>
#include <new>
#include <utility>

#include "misc/error.h"

OwnedBitmap::OwnedBitmap(int w, int h, BitmapType type) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    const int rowsize = type == BM_RGB15 ? 2 * w : w;
    // The trailing () zeroes the pixels. The fields are set only after success, so a failed bitmap
    // stays an empty view.
    pixels_.reset(new (std::nothrow) uint8_t[static_cast<size_t>(rowsize) * h]());
    if (!pixels_)
        return;
    bm_w = w;
    bm_h = h;
    bm_type = type;
    bm_rowsize = rowsize;
    bm_data = pixels_.get();
}

OwnedBitmap::OwnedBitmap(OwnedBitmap&& other) noexcept {
    *this = std::move(other);
}

OwnedBitmap& OwnedBitmap::operator=(OwnedBitmap&& other) noexcept {
    // Leaves the source an empty view. The pixels keep their address, so views cut from them
    // remain valid.
    gr_bitmap::operator=(std::exchange<gr_bitmap>(other, {}));
    pixels_ = std::move(other.pixels_);
    return *this;
}

OwnedBitmap gr_create_bitmap(int w, int h) {
    OwnedBitmap bm(w, h);
    if (!bm)
        fatal_error("Out of memory for a bitmap of %d x %d", w, h);
    return bm;
}

gr_bitmap gr_create_bitmap_over(int w, int h, uint8_t* pixels) {
    return {.bm_w = w, .bm_h = h, .bm_rowsize = w, .bm_data = pixels};
}

gr_bitmap gr_create_sub_bitmap(const gr_bitmap& bm, int x, int y, int w, int h) {
    // Positions add up: a cut at 5 from a bitmap itself cut at 10 has bm_x 15. The row size stays
    // the parent's, as the rows still lie that far apart.
    return {.bm_x = bm.bm_x + x,
            .bm_y = bm.bm_y + y,
            .bm_w = w,
            .bm_h = h,
            .bm_type = bm.bm_type,
            .bm_flags = bm.bm_flags,
            .bm_rowsize = bm.bm_rowsize,
            .bm_data = bm.pixel_at(x, y)};
}

void gr_free_bitmap(OwnedBitmap& bm) {
    bm = {};
}
