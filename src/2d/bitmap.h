// Paletted bitmaps: the plain view, and the owner of pixels made at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

constexpr uint8_t TRANSPARENT_COLOR = 255;        // skipped by every masked draw
constexpr uint8_t SUPER_TRANSPARENT_COLOR = 254;  // in a wall overlay: a hole through both textures

constexpr int TEXTURE_SIZE = 64;  // pixels along each edge of a wall texture
constexpr int TEXTURE_PIXELS = TEXTURE_SIZE * TEXTURE_SIZE;

enum BitmapType : uint8_t {
    BM_LINEAR = 0,  // one byte a pixel
    BM_PLANAR = 1,  // the row size is a quarter of the width
    BM_SVGA = 2,    // one byte a pixel; the screen in most modes
    BM_RGB15 = 3,   // two bytes a pixel
    BM_SVGA15 = 4,  // a screen of two bytes a pixel
};

constexpr uint8_t BM_FLAG_TRANSPARENT = 0x01;        // has TRANSPARENT_COLOR pixels
constexpr uint8_t BM_FLAG_SUPER_TRANSPARENT = 0x02;  // has SUPER_TRANSPARENT_COLOR pixels
constexpr uint8_t BM_FLAG_NO_LIGHTING = 0x04;
constexpr uint8_t BM_FLAG_RLE = 0x08;  // bm_data is laid out as "2d/rle.h" describes
constexpr uint8_t BM_FLAG_PAGED_OUT = 0x10;
constexpr uint8_t BM_FLAG_RLE_BIG = 0x20;  // the RLE row sizes take 16 bits

// A view of pixels that someone else keeps alive. Like a span, a const view can still be drawn
// into.
struct gr_bitmap {
    int bm_x = 0;  // position inside the bitmap this one was cut from
    int bm_y = 0;
    int bm_w = 0;
    int bm_h = 0;
    BitmapType bm_type = BM_LINEAR;
    uint8_t bm_flags = 0;
    int bm_rowsize = 0;  // bytes from one row to the next
    uint8_t* bm_data = nullptr;
    uint8_t bm_avg_color = 0;

    bool is_rle() const { return (bm_flags & BM_FLAG_RLE) != 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < bm_w && y < bm_h; }

    // Unchecked, and not for RLE data.
    uint8_t* pixel_at(int x, int y) const { return bm_data + std::ptrdiff_t{y} * bm_rowsize + x; }
    std::span<uint8_t> row(int y) const { return {pixel_at(0, y), static_cast<size_t>(bm_w)}; }
};

// A bitmap with pixels of its own. It passes wherever a gr_bitmap does.
class OwnedBitmap : public gr_bitmap {
public:
    OwnedBitmap() = default;
    // All pixels 0. Empty when there is no memory for them.
    OwnedBitmap(int w, int h, BitmapType type = BM_LINEAR);
    OwnedBitmap(OwnedBitmap&& other) noexcept;
    OwnedBitmap& operator=(OwnedBitmap&& other) noexcept;

    explicit operator bool() const { return pixels_ != nullptr; }

private:
    std::unique_ptr<uint8_t[]> pixels_;
};

// Lack of memory is fatal.
OwnedBitmap gr_create_bitmap(int w, int h);

gr_bitmap gr_create_bitmap_over(int w, int h, uint8_t* pixels);

// The rectangle is not checked: it may reach beyond `bm` where the memory does too.
gr_bitmap gr_create_sub_bitmap(const gr_bitmap& bm, int x, int y, int w, int h);

// Gives the pixels back before the owner's end, and leaves it empty.
void gr_free_bitmap(OwnedBitmap& bm);

// 0 outside the bitmap. Not for RLE data.
inline uint8_t gr_get_pixel(const gr_bitmap& bm, int x, int y) {
    return bm.contains(x, y) ? *bm.pixel_at(x, y) : 0;
}

inline void gr_bitmap_set_pixel(const gr_bitmap& bm, int x, int y, int color) {
    if (bm.contains(x, y))
        *bm.pixel_at(x, y) = static_cast<uint8_t>(color);
}
