// For tests of what the second game draws.
#pragma once

#include "game/pictures.h"

namespace test {

// Rows of Screen_mode_table.
enum ScreenRow { LOW_RES, HIGH_RES, TALL_LOW_RES, WIDE_HIGH_RES, RES_800, RES_1024, RES_1280 };

// For scripts: changes the screen and lets the game draw on it.
void use_screen(int row, cockpit_mode mode);

}  // namespace test
