/*
 * Loads the tables and sounds at startup, and changes the bitmap file when asked for another one.
 * game_data_init resets the models, lets piggy_startup read the tables and the sound index, and
 * then loads the samples. piggy_new_pigfile reads the bitmap entries; the first PIG fixes how many
 * there are, and later ones replace them in place. The current PIG stays open in Piggy_fp.
 */
#include "data/pig_file.h"

#include <algorithm>
#include <cstdlib>

#include "2d/palette.h"
#include "data/data_file.h"
#include "data/game_text.h"
#include "data/ham_file.h"
#include "data/piggy_store.h"
#include "data/polymodel.h"
#include "data/tables.h"
#include "hud/fonts.h"
#include "misc/args.h"
#include "misc/error.h"
#include "sound/digi.h"

namespace {

constexpr int PIG_VERSION = 2;
constexpr int SOUND_FILE_VERSION = 1;
// The fields of read_pig_entry add up to this: 8 bytes of name, six single bytes and a 4-byte
// offset.
constexpr int PIG_HEADER_SIZE = 18;
constexpr int LOADING_LINE_HEIGHT = 20;

bool Piggy_pig_loaded;
int Pig_bitmap_count;  // of the first PIG; bitmaps made at run time come after them

// Null unless the file starts with the signature and the version.
CFileHandle open_checked(std::string_view name, std::string_view signature, int version) {
    // On success the file is left just past these eight bytes, where the entry count is read next.
    CFileHandle file = cfile_open(name);
    std::array<uint8_t, 4> start{};
    if (!file || !cfile_read(start, *file) || !std::ranges::equal(start, signature) ||
        cfile_read_int(*file) != version)
        return nullptr;
    return file;
}

std::vector<uint8_t> read_block(CFILE& file, std::string_view file_name, size_t size) {
    std::vector<uint8_t> block(size);
    if (!cfile_read(block, file))
        data_file_damaged(file_name, "it ends too early");
    return block;
}

int read_entry_count(CFILE& file, std::string_view name, int limit) {
    // A stored number too big for an int turns negative in the cast and is refused with the rest.
    const auto count = static_cast<int>(read_le_u32(read_block(file, name, 4).data()));
    if (count < 0 || count > limit)
        data_file_damaged(name, "it has %d entries, and there is room for %d", count, limit);
    return count;
}

pig_entry read_pig_entry(ByteReader& in) {
    pig_entry entry{};
    in.text(entry.name, 8);
    in.u8(entry.dflags);
    in.u8(entry.width);
    in.u8(entry.height);
    // Holds the upper bits of both sizes, width in the low half and height in the high half. With
    // 0x21, a stored 64 by 64 becomes 64 + 256 = 320 wide and 64 + 512 = 576 high.
    const int wh_extra = stream_read_u8(in);
    entry.width += (wh_extra & 0x0F) << 8;
    entry.height += (wh_extra & 0xF0) << 4;
    in.u8(entry.flags);
    in.u8(entry.average_color);
    in.i32(entry.offset);
    return entry;
}

// The first PIG decides how many bitmaps there are. What a later one lacks shows the placeholder.
void read_pig_entries() {
    // Entry 0 is the placeholder, so the first PIG has one place less than the array.
    const int room = Piggy_pig_loaded ? Pig_bitmap_count : MAX_BITMAP_FILES - 1;
    const int count = read_entry_count(*Piggy_fp, Current_pig_name, room);
    const auto headers = read_block(*Piggy_fp, Current_pig_name, count * PIG_HEADER_SIZE);
    if (!Piggy_pig_loaded)
        Pig_bitmap_count = count;
    ByteReader in(headers);
    for (int index = 1; index <= count; ++index)
        piggy_set_entry(index, read_pig_entry(in), cfile_tell(*Piggy_fp));
    // If the first PIG had 100 bitmaps and this one has 90, entries 91 to 100 show the placeholder
    // instead of keeping data of the old file.
    for (int index = count + 1; index <= Pig_bitmap_count; ++index) {
        Game_bitmaps[index] = Game_bitmaps[0];
        Game_bitmap_offsets[index] = 0;
    }
}

const char* sound_file_name() {
    return Digi_sample_rate == 22050 ? "vorlune2.s22" : "vorlune2.s11";
}

// False means that the file could not be opened or has the wrong signature or version.
bool read_sound_index() {
    const CFileHandle file = open_checked(sound_file_name(), "KSND", SOUND_FILE_VERSION);
    if (!file)
        return false;
    const int count = read_entry_count(*file, sound_file_name(), MAX_SOUND_FILES);
    const auto headers = read_block(*file, sound_file_name(), count * SOUND_HEADER_SIZE);
    piggy_register_sounds(headers, sound_file_name(), cfile_tell(*file), cfile_length(*file));
    return true;
}

void draw_loading_line() {
    gr_set_current_font(&game_font(GAME_FONT));
    gr_set_font_colors(gr_closest_color(20, 20, 20), TRANSPARENT_BACKGROUND);
    gr_printf(GR_CENTERED, gr_current_canvas->height() - LOADING_LINE_HEIGHT, "%s...",
              game_text(TXT_LOADING_DATA));
}

}  // namespace

void game_data_init() {
    reset_polymodels();
    if (!piggy_startup())
        fatal_error("Cannot open pig and/or ham file");
    // Needs the index that piggy_startup read, and opens the sound file a second time for the
    // samples.
    piggy_load_sounds();
}

bool piggy_startup() {
    piggy_store_init();
    Piggy_pig_loaded = false;
    Piggy_big = args_find("-bigpig") != 0;
    if (args_find("-piggy") != 0)
        fatal_error("-piggy no longer supported");
    draw_loading_line();

    // Both results are stored before they are combined, so a failure in the tables does not keep
    // the sound index from being read.
    const bool tables_read = ham_read_file();
    const bool sounds_read = read_sound_index();
    std::atexit(piggy_shutdown);
    return tables_read && sounds_read;
}

void piggy_load_sounds() {
    if (const CFileHandle file = cfile_open(sound_file_name()))
        piggy_read_samples(*file, sound_file_name());
}

void piggy_new_pigfile(std::string_view name) {
    // The same file under different upper and lower case counts as loaded already, and its bitmaps
    // are left alone.
    if (Piggy_pig_loaded && text_equal_nocase(name, Current_pig_name))
        return;
    // The PIG in use stays open until the new one has been found.
    CFileHandle file = open_checked(name, "BPIG", PIG_VERSION);
    if (!file && Piggy_pig_loaded)
        fatal_error("Piggy_fp not defined in piggy_new_pigfile.");
    if (!file)
        fatal_error("Cannot load required file <%s>", std::string(name).c_str());
    // Set before the entries are read, because a damaged file is reported under this name.
    Current_pig_name = name;
    Piggy_fp = std::move(file);
    piggy_cache_allocate();
    read_pig_entries();
    // Set last: until then read_pig_entries treats the file as the first and takes the bitmap
    // count from it.
    Piggy_pig_loaded = true;
}
