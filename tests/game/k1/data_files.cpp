/*
 * Opens the palette, fonts and tables that tests need, and turns a sample mine into a level file's
 * bytes.
 */
#include "2d/palette.h"
#include "data/tables.h"
#include "game/loaded_data.h"
#include "hud/fonts.h"
#include "sample_data/mines/level_file.h"

namespace test {

void open_game_data() {
    gr_load_palette_file("palette.256");
    open_game_fonts();
    game_data_init();
}

std::vector<uint8_t> level_file(const sample::Mine& mine) {
    return sample::level_file_k1(mine);
}

}  // namespace test
