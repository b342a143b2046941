/*
 * Loads the tables once per fixture and passes level files to load_level under a fixed name, with
 * helpers to change and read numbers in their bytes.
 */
#include "game/k2/loaded_data.h"

#include "2d/palette.h"
#include "2d/screen.h"
#include "cfile/cfile.h"
#include "data/level_file.h"
#include "data/pig_file.h"
#include "data/tables.h"
#include "hud/fonts.h"
#include "misc/bytes.h"
#include "render/texmerge.h"

LoadedData::LoadedData() {
    cfile_init("vorlune2.hog");
    gr_init(SM_320x200);
    gr_load_palette_file("groupa.256");
    open_game_fonts();
    game_data_init();
    piggy_new_pigfile("groupa.pig");
    texmerge_init(2);
    object_array_init();
}

int LoadedData::load(const std::vector<uint8_t>& level_file) {
    test::replace_file("test.rl2", level_file);
    return load_level("test.rl2");
}

namespace test {

// The low byte goes first: 0x1234 with a width of 2 is stored as 0x34, 0x12.
void poke(std::vector<uint8_t>& file, size_t at, int64_t value, int width) {
    for (int i = 0; i < width; ++i)
        file.at(at + i) = static_cast<uint8_t>(value >> 8 * i);
}

// It reads four bytes whatever width was poked, and 0xFFFFFFFF comes back as -1.
int peek(const std::vector<uint8_t>& file, size_t at) {
    return static_cast<int>(read_le_u32(&file.at(at)));
}

}  // namespace test
