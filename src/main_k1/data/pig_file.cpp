// The first game's one data file: its tables, then its bitmaps and sounds.
#include <cstdlib>

#include "2d/palette.h"
#include "data/game_text.h"
#include "data/pig_tables.h"
#include "data/piggy_store.h"
#include "data/table_records.h"
#include "hud/fonts.h"
#include "misc/args.h"
#include "misc/error.h"
#include "platform/video.h"

namespace {

// 8 for the name, five single bytes and 4 for the offset, as `read_pig_entry` reads them.
constexpr int BITMAP_HEADER_SIZE = 17;
constexpr int WIDER_THAN_255 = 0x80;  // in dflags
constexpr int LOADING_LINE_Y = 179;

void show_loading_line() {
    gr_set_current_font(&game_font(GAME_FONT));
    gr_set_font_colors(gr_closest_color_current(20, 20, 20), TRANSPARENT_BACKGROUND);
    gr_printf(GR_CENTERED, LOADING_LINE_Y, "%s...", game_text(TXT_LOADING_DATA));
    plat_show_frame();
}

pig_entry read_pig_entry(ByteReader& in) {
    pig_entry entry{};
    in.text(entry.name, 8);
    in.u8(entry.dflags);
    // The width has one byte in the file, and the flag adds 256: a stored 64 with the flag set
    // means 320.
    entry.width = stream_read_u8(in) + (entry.dflags & WIDER_THAN_255 ? 256 : 0);
    in.u8(entry.height);
    entry.flags = stream_read_u8(in) & ~BM_FLAG_RLE_BIG;
    in.u8(entry.average_color);
    in.i32(entry.offset);
    return entry;
}

void register_bitmaps_and_sounds(DataFile& file) {
    // Bitmaps are numbered from 1, so the table holds one fewer than its size.
    const int bitmaps = file.read_count("bitmaps", MAX_BITMAP_FILES - 1);
    const int sounds = file.read_count("sounds", MAX_SOUND_FILES);
    show_loading_line();

    ByteReader bitmap_headers(file.in.take(bitmaps * BITMAP_HEADER_SIZE));
    const auto sound_headers = file.in.take(sounds * SOUND_HEADER_SIZE);
    file.require_complete();
    // The data begins right after both lists of headers, so this position is right only once both
    // have been taken.
    const auto data_start = static_cast<int>(file.in.position());
    for (int index = 1; index <= bitmaps; ++index)
        piggy_set_entry(index, read_pig_entry(bitmap_headers), data_start);
    piggy_register_sounds(sound_headers, file.name(), data_start, cfile_length(*Piggy_fp));
}

// Opens the file and reads its tables and headers. `Piggy_fp` stays open, as the sounds are read
// through it later.
void piggy_startup() {
    piggy_store_init();
    Current_pig_name = args_value("-piggy").value_or("VORLUNE.PIG");
    Piggy_fp = cfile_open(Current_pig_name);
    if (!Piggy_fp)
        fatal_error("Cannot load required file <%s>", Current_pig_name.c_str());

    DataFile file(Current_pig_name);
    // The file's first number is the offset of the bitmap and sound headers. The tables follow it
    // directly and are read before the jump there.
    const int bitmaps_and_sounds = file.read_int();
    game_tables_read_from_pig(file);
    bitmap_translation_read(file);
    file.in.seek(bitmaps_and_sounds);
    register_bitmaps_and_sounds(file);
    piggy_cache_allocate();
    std::atexit(piggy_shutdown);
}

void piggy_load_sounds() {
    piggy_read_samples(*Piggy_fp, Current_pig_name);
}

}  // namespace

// The models are reset before the tables bring in new ones, and the samples come last, since they
// need the open file and the registered sounds.
void game_data_init() {
    reset_polymodels();
    piggy_startup();
    piggy_load_sounds();
}
