#include "2d/rle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "2d/run_length.h"
#include "misc/bytes.h"

namespace {

constexpr size_t TOTAL_SIZE_BYTES = 4;
constexpr size_t MAX_ROW_BYTES = 255;

// Removes up to `count` bytes from the front and returns them.
std::span<const uint8_t> take_front(std::span<const uint8_t>& bytes, size_t count) {
    const auto front = bytes.first(std::min(count, bytes.size()));
    bytes = bytes.subspan(front.size());
    return front;
}

// Hands `paint` (offset from x1, count, colour) every run's share of x1..x2. Returns the column
// where decoding stopped, at most x2 + 1.
int for_each_run(RleRow row, int x1, int x2, auto paint) {
    int x = 0;
    for (size_t i = 0; i < row.size() && x <= x2; i++) {
        int count = 1;
        if (row[i] >= RLE_CODE) {
            count = row[i] - RLE_CODE;
            if (count == 0 || ++i == row.size())
                break;
        }
        const int start = std::max(x, x1);
        x = std::min(x + count, x2 + 1);
        if (start < x)
            paint(start - x1, x - start, row[i]);
    }
    return x;
}

int expand(uint8_t* dst, RleRow row, int x1, int x2) {
    return for_each_run(row, x1, x2, [dst](int offset, int count, uint8_t color) {
        // Most runs are single pixels, for which a call would cost more than the store.
        if (count == 1)
            dst[offset] = color;
        else
            std::fill_n(dst + offset, count, color);
    });
}

// Plain copies of RLE bitmaps, each known by its source and forgotten by age. An entry has
// `source`, `last_use`, `holds` and `fill`.
template <typename Entry, size_t Size>
class AgedCache {
public:
    Entry& copy_of(const gr_bitmap& bm) {
        if (++use_counter_ == 0)
            forget_all();

        // The search starts one further each time, which shares out entries of equal age.
        Entry* oldest = &entries_[search_start_];
        search_start_ = (search_start_ + 1) % entries_.size();
        for (Entry& entry : entries_) {
            if (entry.holds(bm)) {
                entry.last_use = use_counter_;
                return entry;
            }
            if (entry.last_use < oldest->last_use)
                oldest = &entry;
        }

        oldest->fill(bm);
        oldest->source = &bm;
        oldest->last_use = use_counter_;
        return *oldest;
    }

    void forget_all() {
        for (Entry& entry : entries_) {
            entry.source = nullptr;
            entry.last_use = 0;
        }
    }

private:
    std::array<Entry, Size> entries_;
    uint32_t use_counter_ = 0;
    size_t search_start_ = 0;
};

// A texture, which is known by its address.
struct TextureCopy {
    const gr_bitmap* source = nullptr;
    uint32_t last_use = 0;
    OwnedBitmap expanded_bitmap = gr_create_bitmap(TEXTURE_SIZE, TEXTURE_SIZE);

    bool holds(const gr_bitmap& bm) const { return source == &bm; }

    void fill(const gr_bitmap& bm) {
        expanded_bitmap.bm_flags = bm.bm_flags & ~BM_FLAG_RLE;
        RleRows rows(bm);
        for (int y = 0; y < TEXTURE_SIZE; y++) {
            const std::span<uint8_t> row = expanded_bitmap.row(y);
            std::ranges::fill(row.subspan(rle_decode_row(rows.next(), row)), 0);
        }
    }
};

// A whole sprite for the scaler, which would otherwise decode its rows each time it is drawn. Known
// by its address, data and size; what its rows leave out is transparent.
struct SpriteCopy {
    static constexpr int MAX_PIXELS = 64 * 64;

    const gr_bitmap* source = nullptr;
    uint32_t last_use = 0;
    const uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(MAX_PIXELS);

    static bool fits(const gr_bitmap& bm) {
        return bm.bm_w > 0 && bm.bm_h > 0 && bm.bm_w * bm.bm_h <= MAX_PIXELS;
    }

    bool holds(const gr_bitmap& bm) const {
        return source == &bm && data == bm.bm_data && width == bm.bm_w && height == bm.bm_h;
    }

    void fill(const gr_bitmap& bm) {
        data = bm.bm_data;
        width = bm.bm_w;
        height = bm.bm_h;
        RleRows rows(bm);
        for (int y = 0; y < bm.bm_h; y++) {
            const std::span<uint8_t> row(&pixels[y * bm.bm_w], bm.bm_w);
            std::ranges::fill(row.subspan(rle_decode_row(rows.next(), row)), TRANSPARENT_COLOR);
        }
    }
};

using RleCache = AgedCache<TextureCopy, 32>;
using SpriteCache = AgedCache<SpriteCopy, 16>;

std::unique_ptr<RleCache> rle_cache;
std::unique_ptr<SpriteCache> sprite_cache;

}  // namespace

bool rle_data_fits(std::span<const uint8_t> data) {
    return data.size() >= TOTAL_SIZE_BYTES && read_le_u32(data.data()) <= data.size();
}

RleRows::RleRows(const gr_bitmap& bm, int first_row)
    : rows_(bm.bm_data, read_le_u32(bm.bm_data)),
      size_width_(bm.bm_flags & BM_FLAG_RLE_BIG ? 2 : 1) {
    take_front(rows_, TOTAL_SIZE_BYTES);
    sizes_ = take_front(rows_, size_width_ * bm.bm_h);
    for (int y = 0; y < first_row; y++)
        next();
}

RleRow RleRows::next() {
    const auto size = take_front(sizes_, size_width_);
    if (size.size() < size_width_)
        return {};
    return take_front(rows_, size_width_ == 2 ? size[0] | size[1] << 8 : size[0]);
}

bool rle_compress_bitmap(gr_bitmap& bm) {
    std::vector<uint8_t> encoded(TOTAL_SIZE_BYTES + bm.bm_h);
    for (int y = 0; y < bm.bm_h; y++) {
        const size_t row_start = encoded.size();
        append_runs(encoded, bm.row(y), RLE_CODE);
        encoded.push_back(RLE_CODE);
        const size_t row_size = encoded.size() - row_start;
        if (row_size > MAX_ROW_BYTES)
            return false;
        encoded[TOTAL_SIZE_BYTES + y] = static_cast<uint8_t>(row_size);
    }
    if (std::ssize(encoded) > bm.bm_w * bm.bm_h)
        return false;

    ByteWriter header(encoded);
    stream_write_s32(header, static_cast<int32_t>(encoded.size()));
    std::ranges::copy(encoded, bm.bm_data);
    bm.bm_flags |= BM_FLAG_RLE;
    return true;
}

// The same as expanding the whole width, without the cutting at a left edge. Sprites are decoded a
// row at a time whenever they are drawn, so this is worth its own loop.
size_t rle_decode_row(RleRow row, std::span<uint8_t> dst) {
    uint8_t* out = dst.data();
    uint8_t* const end = out + dst.size();
    for (size_t i = 0; i < row.size() && out < end; i++) {
        if (row[i] < RLE_CODE) {
            *out++ = row[i];
            continue;
        }
        const int count = row[i] - RLE_CODE;
        if (count == 0 || ++i == row.size())
            break;
        const auto length = std::min<ptrdiff_t>(count, end - out);
        std::memset(out, row[i], length);
        out += length;
    }
    return out - dst.data();
}

void rle_expand_row_region(uint8_t* dst, RleRow row, int x1, int x2) {
    expand(dst, row, x1, x2);
}

void rle_expand_row_region_masked(uint8_t* dst, RleRow row, int x1, int x2) {
    for_each_run(row, x1, x2, [dst](int offset, int count, uint8_t color) {
        if (color != TRANSPARENT_COLOR)
            std::fill_n(dst + offset, count, color);
    });
}

const gr_bitmap& rle_expand_cached(const gr_bitmap& bm) {
    if (!rle_cache)
        rle_cache = std::make_unique<RleCache>();
    return rle_cache->copy_of(bm).expanded_bitmap;
}

const uint8_t* rle_decoded_cached(const gr_bitmap& bm) {
    if (!SpriteCopy::fits(bm))
        return nullptr;
    if (!sprite_cache)
        sprite_cache = std::make_unique<SpriteCache>();
    return sprite_cache->copy_of(bm).pixels.data();
}

void rle_cache_reset() {
    if (rle_cache)
        rle_cache->forget_all();
    if (sprite_cache)
        sprite_cache->forget_all();
}

void rle_cache_close() {
    rle_cache.reset();
    sprite_cache.reset();
}
