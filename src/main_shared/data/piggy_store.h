// The bitmap and sound store, as each game's file readers fill it.
#pragma once

#include <string>

#include "cfile/cfile.h"
#include "data/piggy.h"
#include "misc/bytes.h"
#include "misc/fixed_text.h"

// The file that bitmaps are paged in from.
inline CFileHandle Piggy_fp;
inline std::string Current_pig_name;

// With little memory, each bitmap is shown as the one that Bitmap_xlat names.
inline bool Piggy_low_memory;
inline std::array<int16_t, MAX_BITMAP_FILES> Bitmap_xlat;

// Bitmaps that are made at run time stay uncompressed.
inline bool Piggy_big;

// A bitmap's header in a PIG file.
struct pig_entry {
    FixedText<8> name;
    uint8_t dflags;  // says which frame of an animation it is
    int width, height;
    uint8_t flags;
    uint8_t average_color;
    int offset;
};

constexpr size_t SOUND_HEADER_SIZE = 20;

// Leaves only the placeholder in the store, and reads the memory options.
void piggy_store_init();
void piggy_cache_allocate();

// Makes a bitmap the paged-out image of an entry of Piggy_fp. The next free index is registered.
void piggy_set_entry(int index, const pig_entry& entry, int data_start);

// The new index. A bitmap that is not in a file keeps the pixels it has.
int piggy_add_bitmap(gr_bitmap bitmap, std::string_view name, bool in_file);

// The headers' offsets count from `data_start`.
void piggy_register_sounds(std::span<const uint8_t> headers, std::string_view file_name,
                           int data_start, int file_size);
void piggy_read_samples(CFILE& file, std::string_view file_name);
void piggy_sounds_free();

void piggy_shutdown();
