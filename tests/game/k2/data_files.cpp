/*
 * Opens vorlune2.hog before the palette, fonts, tables and pig file, and turns a sample mine into
 * a level file's bytes.
 */
#include "2d/palette.h"
#include "cfile/cfile.h"
#include "data/pig_file.h"
#include "data/tables.h"
#include "game/loaded_data.h"
#include "hud/fonts.h"
#include "sample_data/mines/level_file.h"

namespace test {

void open_game_data() {
    cfile_init("vorlune2.hog");
    gr_load_palette_file("groupa.256");
    open_game_fonts();
    game_data_init();
    piggy_new_pigfile("groupa.pig");
}

std::vector<uint8_t> level_file(const sample::Mine& mine) {
    return sample::level_file_k2(mine);
}

}  // namespace test
