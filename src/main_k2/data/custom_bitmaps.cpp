#include "data/custom_bitmaps.h"

#include <optional>
#include <ranges>
#include <vector>

#include "2d/rle.h"
#include "cfile/cfile.h"
#include "data/level_palette.h"
#include "data/piggy.h"
#include "misc/bytes.h"
#include "misc/text.h"
#include "render/texmerge.h"

namespace {

constexpr int POG_SIGNATURE = 'K' | 'P' << 8 | 'O' << 16 | 'G' << 24;
constexpr int POG_VERSION = 1;
constexpr size_t NUMBER_SIZE = 2;
constexpr size_t HEADER_SIZE = 18;
constexpr int STORED_FLAGS = BM_FLAG_TRANSPARENT | BM_FLAG_SUPER_TRANSPARENT | BM_FLAG_NO_LIGHTING |
                             BM_FLAG_RLE | BM_FLAG_RLE_BIG;

// All that the bitmap store knows of one bitmap.
struct bitmap_slot {
    int index;
    gr_bitmap bitmap;
    uint8_t resident_flags;
    int pig_offset;
};

std::vector<uint8_t> Custom_bitmap_data;
std::vector<bitmap_slot> Replaced_slots;

void install(const bitmap_slot& slot) {
    Game_bitmaps[slot.index] = slot.bitmap;
    Game_bitmap_flags[slot.index] = slot.resident_flags;
    Game_bitmap_offsets[slot.index] = slot.pig_offset;
}

// As it is to come back: by then the cache may have given its pixels' place to others.
bitmap_slot paged_out_copy(int index) {
    bitmap_slot slot{index, Game_bitmaps[index], Game_bitmap_flags[index],
                     Game_bitmap_offsets[index]};
    if (slot.pig_offset != 0) {
        slot.bitmap.bm_flags = BM_FLAG_PAGED_OUT;
        slot.bitmap.bm_data = nullptr;
    }
    return slot;
}

// Fails the stream when the pixels are not all there.
gr_bitmap read_header(ByteReader& in, std::span<uint8_t> pixels) {
    in.pad(9);  // its name and animation flags
    gr_bitmap bitmap;
    in.u8(bitmap.bm_w);
    in.u8(bitmap.bm_h);
    const int size_extra = stream_read_u8(in);
    bitmap.bm_w += (size_extra & 0x0F) * 256;
    bitmap.bm_h += (size_extra & 0xF0) * 16;
    bitmap.bm_rowsize = bitmap.bm_w;
    bitmap.bm_flags = stream_read_u8(in) & STORED_FLAGS;
    in.u8(bitmap.bm_avg_color);

    const int offset = stream_read_s32(in);
    if (!index_in_range(offset, std::ssize(pixels)) || bitmap.bm_w == 0 || bitmap.bm_h == 0) {
        in.fail();
        return bitmap;
    }
    const std::span<uint8_t> own = pixels.subspan(offset);
    if (bitmap.is_rle() ? !rle_data_fits(own) : std::ssize(own) < bitmap.bm_w * bitmap.bm_h)
        in.fail();
    bitmap.bm_data = own.data();
    return bitmap;
}

// The bitmaps point into `file`. None when anything in it does not fit.
std::vector<bitmap_slot> read_replacements(std::span<uint8_t> file) {
    ByteReader in(file);
    if (stream_read_s32(in) != POG_SIGNATURE || stream_read_s32(in) != POG_VERSION)
        return {};
    const int count = stream_read_s32(in);
    if (count < 0 || static_cast<size_t>(count) > in.remaining() / (NUMBER_SIZE + HEADER_SIZE))
        return {};
    const std::span<uint8_t> pixels =
        file.subspan(in.position() + count * (NUMBER_SIZE + HEADER_SIZE));

    std::vector<bitmap_slot> slots(count);
    for (bitmap_slot& slot : slots) {
        in.u16(slot.index);
        if (slot.index >= Num_bitmap_files)
            in.fail();
    }
    for (bitmap_slot& slot : slots) {
        slot.bitmap = read_header(in, pixels);
        slot.resident_flags = slot.bitmap.bm_flags;
    }
    return in.ok() ? slots : std::vector<bitmap_slot>{};
}

void forget_cached_copies() {
    texmerge_flush();
    rle_cache_reset();
}

}  // namespace

void custom_bitmaps_release() {
    if (Replaced_slots.empty())
        return;
    // Backwards, since a file may replace a bitmap twice.
    for (const bitmap_slot& slot : std::views::reverse(Replaced_slots))
        install(slot);
    Replaced_slots.clear();
    Custom_bitmap_data = {};
    forget_cached_copies();
}

void level_load_custom_bitmaps(std::string_view level_name) {
    custom_bitmaps_release();
    std::optional<std::vector<uint8_t>> file =
        cfile_read_all(file_with_extension(level_name, ".POG"));
    if (!file)
        return;
    Custom_bitmap_data = std::move(*file);
    const std::vector<bitmap_slot> replacements = read_replacements(Custom_bitmap_data);
    if (replacements.empty())
        return;

    for (const bitmap_slot& slot : replacements) {
        Replaced_slots.push_back(paged_out_copy(slot.index));
        install(slot);
    }
    Last_level_palette_name.clear();
    forget_cached_copies();
}
