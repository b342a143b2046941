// The bitmap and sound store. Bitmaps are paged in from the PIG file on demand.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "2d/bitmap.h"
#include "rules.h"

struct digi_sound {
    std::span<const uint8_t> samples;  // unsigned 8-bit mono; empty when not loaded
};

inline int Num_bitmap_files;
inline std::array<gr_bitmap, MAX_BITMAP_FILES> Game_bitmaps;
inline std::array<uint8_t, MAX_BITMAP_FILES> Game_bitmap_flags;  // bm_flags once resident
inline std::array<int, MAX_BITMAP_FILES> Game_bitmap_offsets;    // 0: not in the PIG, never paged

// Counts the cache flushes. A flush takes the pixels of every bitmap paged in before it.
inline int piggy_page_flushed;

inline int Num_sound_files;
inline std::array<digi_sound, MAX_SOUND_FILES> Game_sounds;

void piggy_bitmap_load_pixels(int index);

// The bitmap, paged in if it was out.
inline gr_bitmap& resident_bitmap(int index) {
    if (Game_bitmaps[index].bm_flags & BM_FLAG_PAGED_OUT)
        piggy_bitmap_load_pixels(index);
    return Game_bitmaps[index];
}

void piggy_flush_cache();

// Flushes the cache and pages in all that the loaded level uses.
void piggy_level_page_in();

// 0 when there is none. "door#3" names one frame of an animation.
int piggy_bitmap_by_name(std::string_view name);
