/*
 * Lays an overlay texture on a base texture in one of four rotations and keeps the results in a
 * cache of fixed size. A lookup compares recipes, and a miss redraws the entry that has gone
 * unused the longest. texmerge_init must run before the first texmerge_get, which needs at least
 * one entry. The bitmap handed out stays the cache's own and changes when a later miss takes its
 * entry.
 */
#include "render/texmerge.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "2d/overlay.h"
#include "2d/rle.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "misc/bytes.h"
#include "world/segment.h"

namespace {

constexpr int MAX_ENTRIES = 50;
// Brings the rotation bits down to an index into LAY_OVER: 0x8000 becomes 2.
constexpr int ROTATION_SHIFT = 14;
constexpr int FREE = -1;

using TexturePixels = std::array<uint8_t, TEXTURE_PIXELS>;

struct Recipe {
    int base = 0;  // bitmap indices
    int overlay = 0;
    // No lookup has a rotation of FREE, so an unused entry cannot match, not even a recipe of
    // bitmaps 0 and 0.
    int rotation = FREE;

    bool operator==(const Recipe&) const = default;
};

struct Entry {
    Recipe recipe;
    // FREE lies below the frame numbers that count up from 0, so unused entries are taken before
    // any image is given up.
    int last_frame_used = FREE;
    OwnedBitmap merged = gr_create_bitmap(TEXTURE_SIZE, TEXTURE_SIZE);
};

std::vector<Entry> Cache;

void texmerge_close() {
    Cache.clear();
}

int bitmap_of(int texture) {
    return index_in_range(texture, MAX_TEXTURES) ? Textures[texture] : 0;
}

// A bitmap of another size than a texture's is cut or padded.
TexturePixels pixels_of(const gr_bitmap& bitmap) {
    const gr_bitmap& plain = bitmap.is_rle() ? rle_expand_cached(bitmap) : bitmap;
    // Starts as zeros, which is what pads a bitmap smaller than a texture.
    TexturePixels pixels{};
    for (int y = 0; y < std::min(plain.bm_h, TEXTURE_SIZE); ++y)
        std::copy_n(plain.pixel_at(0, y), std::min(plain.bm_w, TEXTURE_SIZE),
                    &pixels[y * TEXTURE_SIZE]);
    return pixels;
}

// Goes over the merged pixels and looks up the overlay pixel that the rotation puts on each. It
// must follow the laying over, whose result it overwrites.
void punch_holes(const TexturePixels& overlay, int rotation, const gr_bitmap& merged) {
    for (int y = 0; y < TEXTURE_SIZE; ++y) {
        for (int x = 0; x < TEXTURE_SIZE; ++x) {
            if (overlay[texmerge_overlay_index(rotation, x, y)] == SUPER_TRANSPARENT_COLOR)
                *merged.pixel_at(x, y) = TRANSPARENT_COLOR;
        }
    }
}

void merge(const Recipe& recipe, gr_bitmap& merged) {
    constexpr std::array LAY_OVER{texmerge_rotate_0, texmerge_rotate_1, texmerge_rotate_2,
                                  texmerge_rotate_3};

    // Each is copied before the next is paged in, which may flush the bitmap cache.
    const gr_bitmap& overlay = resident_bitmap(recipe.overlay);
    const bool has_holes = (overlay.bm_flags & BM_FLAG_SUPER_TRANSPARENT) != 0;
    const TexturePixels overlay_pixels = pixels_of(overlay);
    const gr_bitmap& base = resident_bitmap(recipe.base);

    LAY_OVER[recipe.rotation](pixels_of(base).data(), overlay_pixels.data(), merged.bm_data);
    if (has_holes)
        punch_holes(overlay_pixels, recipe.rotation, merged);
    // The merged pixels are stored plain, so the base's RLE flag must not carry over. With holes,
    // none of the base's flags do.
    merged.bm_flags = has_holes ? BM_FLAG_TRANSPARENT : base.bm_flags & ~BM_FLAG_RLE;
    merged.bm_avg_color = (has_holes ? overlay : base).bm_avg_color;
}

}  // namespace

// At least one entry, at most 50: a request for 0 gives 1, and one for 80 gives 50.
void texmerge_init(int entries) {
    Cache = std::vector<Entry>(std::clamp(entries, 1, MAX_ENTRIES));
    std::atexit(texmerge_close);
}

void texmerge_flush() {
    for (Entry& entry : Cache) {
        entry.recipe = {};
        entry.last_frame_used = FREE;
    }
}

gr_bitmap& texmerge_get(int tmap_num, int tmap_num2) {
    const Recipe recipe{bitmap_of(tmap_num), bitmap_of(tmap_num2 & OVERLAY_TEXTURE_MASK),
                        (tmap_num2 & OVERLAY_ROTATION_MASK) >> ROTATION_SHIFT};
    auto entry = std::ranges::find(Cache, recipe, &Entry::recipe);
    if (entry == Cache.end()) {
        entry = std::ranges::min_element(Cache, {}, &Entry::last_frame_used);
        merge(recipe, entry->merged);
        entry->recipe = recipe;
    }
    entry->last_frame_used = Frame_counter;
    return entry->merged;
}
