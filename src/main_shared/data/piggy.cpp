// Bitmaps by name and index, and the one cache that their pixels are paged into. It fills from the
// front and is emptied all at once.
#include <algorithm>
#include <memory>
#include <new>

#include "2d/palette.h"
#include "2d/rle.h"
#include "data/data_file.h"
#include "data/data_rules.h"
#include "data/piggy_store.h"
#include "flow/clock.h"
#include "misc/args.h"
#include "misc/error.h"
#include "misc/hash.h"
#include "misc/text.h"
#include "render/texmerge.h"
#include "sound/digi.h"

namespace {

constexpr int ANIMATION_FRAME = 0x40;
constexpr int FRAME_NUMBER_MASK = 0x3F;
// The flags that are taken over from a PIG entry. BM_FLAG_PAGED_OUT is left out, as it tells the
// state of the cache and is set by page_out alone.
constexpr int RESIDENT_FLAGS = BM_FLAG_TRANSPARENT | BM_FLAG_SUPER_TRANSPARENT |
                               BM_FLAG_NO_LIGHTING | BM_FLAG_RLE | BM_FLAG_RLE_BIG;
constexpr int RLE_SIZE_BYTES = 4;

std::array<FixedText<12>, MAX_BITMAP_FILES> Bitmap_names;
hashtable Bitmap_name_hash;

std::unique_ptr<uint8_t[]> Piggy_bitmap_cache_data;
constexpr int Piggy_bitmap_cache_size = BITMAP_CACHE_SIZE;
int Piggy_bitmap_cache_next;

// A red cross on blue.
gr_bitmap make_placeholder() {
    // Static, because the bitmap only points at the pixels, and every copy of the placeholder
    // shares them.
    static std::array<uint8_t, TEXTURE_PIXELS> pixels;
    pixels.fill(gr_closest_color(0, 0, MAX_COLOR_COMPONENT));
    const gr_bitmap bitmap = gr_create_bitmap_over(TEXTURE_SIZE, TEXTURE_SIZE, pixels.data());
    const int red = gr_closest_color(MAX_COLOR_COMPONENT, 0, 0);
    for (int i = 0; i < TEXTURE_SIZE; ++i) {
        gr_bitmap_set_pixel(bitmap, i, i, red);
        gr_bitmap_set_pixel(bitmap, TEXTURE_SIZE - 1 - i, i, red);
    }
    return bitmap;
}

// The real flags are dropped here and come back from Game_bitmap_flags in page_in. The size and
// average colour stay readable meanwhile.
void page_out(gr_bitmap& bitmap) {
    bitmap.bm_flags = BM_FLAG_PAGED_OUT;
    bitmap.bm_data = Piggy_bitmap_cache_data.get();
}

[[noreturn]] void unreadable(int index) {
    data_file_damaged(Current_pig_name, "bitmap %d (%s) cannot be read", index,
                      Bitmap_names[index].c_str());
}

int stored_size(int index) {
    // Uncompressed pixels take width times height bytes, so 64 by 64 needs 4096 and no look into
    // the file.
    if (!(Game_bitmap_flags[index] & BM_FLAG_RLE))
        return Game_bitmaps[index].bm_w * Game_bitmaps[index].bm_h;
    const bool found = cfile_seek(*Piggy_fp, Game_bitmap_offsets[index]);
    // Compressed data starts with its own length, which counts these four bytes as well. A failed
    // seek gives 0 and is caught by the same test as a bad length.
    const int size = found ? cfile_read_int(*Piggy_fp) : 0;
    if (size < RLE_SIZE_BYTES)
        unreadable(index);
    return size;
}

std::span<uint8_t> take_cache_room(int size) {
    // A flush makes pointers to pixels handed out earlier stale. The comparison also flushes on an
    // exact fit: in a cache of 1000, 900 used plus 100 wanted starts again at 0.
    if (Piggy_bitmap_cache_next + size >= Piggy_bitmap_cache_size)
        piggy_flush_cache();
    const std::span room(&Piggy_bitmap_cache_data[Piggy_bitmap_cache_next], size);
    Piggy_bitmap_cache_next += size;
    return room;
}

void page_in(int index) {
    const ClockPause reading_is_no_game_time;
    const int size = stored_size(index);
    // Must come before room is taken, since even an empty cache could not hold it.
    if (size >= Piggy_bitmap_cache_size)
        unreadable(index);
    const std::span<uint8_t> pixels = take_cache_room(size);
    // Seeks again because stored_size may have read past the length, which belongs to the data.
    if (!cfile_seek(*Piggy_fp, Game_bitmap_offsets[index]) || !cfile_read(pixels, *Piggy_fp))
        unreadable(index);
    if ((Game_bitmap_flags[index] & BM_FLAG_RLE) && !rle_data_fits(pixels))
        unreadable(index);
    // Set last, so that a bitmap counts as resident only once its pixels are read and checked. It
    // also has to follow take_cache_room, whose flush marks bitmaps as paged out.
    Game_bitmaps[index].bm_data = pixels.data();
    Game_bitmaps[index].bm_flags = Game_bitmap_flags[index];
}

}  // namespace

void piggy_store_init() {
    hash_table_init(Bitmap_name_hash, MAX_BITMAP_FILES);
    piggy_sounds_free();
    // Each bitmap stands for itself until a substitute is named.
    for (int index = 0; index < MAX_BITMAP_FILES; ++index)
        Bitmap_xlat[index] = static_cast<int16_t>(index);

    // Tables may name bitmaps that the PIG does not have.
    Game_bitmaps.fill(make_placeholder());
    Game_bitmap_flags.fill(0);
    Game_bitmap_offsets.fill(0);
    Num_bitmap_files = 0;
    // Takes index 0, which piggy_bitmap_by_name returns for unknown names.
    piggy_add_bitmap(Game_bitmaps[0], "bogus", true);

    // If both options are given, -nolowmem wins.
    Piggy_low_memory = args_find("-lowmem") != 0 && args_find("-nolowmem") == 0;
    if (Piggy_low_memory)
        Digi_low_memory = true;
}

void piggy_cache_allocate() {
    // A second call keeps the block and only rewinds it. The nothrow form gives null, which leads
    // to the message below and not to an exception.
    if (!Piggy_bitmap_cache_data)
        Piggy_bitmap_cache_data.reset(new (std::nothrow) uint8_t[Piggy_bitmap_cache_size]());
    if (!Piggy_bitmap_cache_data)
        fatal_error(NO_MEMORY_FOR_BITMAPS);
    Piggy_bitmap_cache_next = 0;
}

int piggy_add_bitmap(gr_bitmap bitmap, std::string_view name, bool in_file) {
    if (Num_bitmap_files == MAX_BITMAP_FILES)
        fatal_error("No room for more than %d bitmaps.", MAX_BITMAP_FILES);
    const int index = Num_bitmap_files++;
    if (!in_file) {
        if (!Piggy_big)
            rle_compress_bitmap(bitmap);
        // Offset 0 keeps a flush from paging out pixels that could not be read back from the file.
        Game_bitmap_offsets[index] = 0;
        Game_bitmap_flags[index] = bitmap.bm_flags;
    }
    Game_bitmaps[index] = bitmap;
    Bitmap_names[index] = name;
    hash_table_insert(Bitmap_name_hash, Bitmap_names[index], index);
    return index;
}

void piggy_set_entry(int index, const pig_entry& entry, int data_start) {
    FixedText<12>& name = Bitmap_names[index];
    // For example, dflags 0x43 has the animation bit set and frame 0x43 & 0x3F = 3, so "door"
    // becomes "door#3".
    if (entry.dflags & ANIMATION_FRAME)
        name.format("%s#%d", entry.name.c_str(), entry.dflags & FRAME_NUMBER_MASK);
    else
        name = entry.name.view();
    // Comparing with the room that is left, and not with a sum, keeps a huge offset from
    // overflowing.
    if (entry.offset < 0 || entry.offset > cfile_length(*Piggy_fp) - data_start)
        unreadable(index);

    gr_bitmap bitmap = gr_create_bitmap_over(entry.width, entry.height, nullptr);
    bitmap.bm_avg_color = entry.average_color;
    page_out(bitmap);
    Game_bitmap_flags[index] = entry.flags & RESIDENT_FLAGS;
    Game_bitmap_offsets[index] = data_start + entry.offset;
    // An index already in use is replaced in place. For a new one, `true` keeps piggy_add_bitmap
    // from overwriting the flags and offset set above.
    if (index == Num_bitmap_files)
        piggy_add_bitmap(bitmap, name, true);
    else
        Game_bitmaps[index] = bitmap;
}

int piggy_bitmap_by_name(std::string_view name) {
    return std::max(hash_table_find(Bitmap_name_hash, name), 0);
}

void piggy_bitmap_load_pixels(int index) {
    if (index < 1 || index >= Num_bitmap_files || Game_bitmap_offsets[index] == 0)
        return;
    const int stand_in = Piggy_low_memory ? Bitmap_xlat[index] : index;
    if (Game_bitmaps[stand_in].bm_flags & BM_FLAG_PAGED_OUT)
        page_in(stand_in);
    // With little memory this copies the substitute's whole header: if Bitmap_xlat[40] is 12,
    // bitmap 40 takes on the pixels, size and flags of 12. Otherwise it copies the bitmap onto
    // itself.
    Game_bitmaps[index] = Game_bitmaps[stand_in];
}

void piggy_flush_cache() {
    ++piggy_page_flushed;
    Piggy_bitmap_cache_next = 0;
    // Merged and expanded pictures are made from the cached pixels, so they must go with them.
    texmerge_flush();
    rle_cache_reset();
    for (int index = 0; index < Num_bitmap_files; ++index) {
        if (Game_bitmap_offsets[index] > 0)
            page_out(Game_bitmaps[index]);
    }
}

void piggy_shutdown() {
    cfile_close(Piggy_fp);
    Current_pig_name.clear();
    Piggy_bitmap_cache_data.reset();
    hash_table_free(Bitmap_name_hash);
    piggy_sounds_free();
}
