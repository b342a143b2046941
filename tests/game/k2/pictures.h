// For tests of what the second game draws. All of these are for scripts.
#pragma once

#include <cstdint>
#include <vector>

#include "game/game_test.h"
#include "render/game_screen.h"

namespace test {

// Rows of Screen_mode_table.
enum ScreenRow { LOW_RES, HIGH_RES, TALL_LOW_RES, WIDE_HIGH_RES, RES_800, RES_1024, RES_1280 };

// Changes the screen and lets the game draw on it.
void use_screen(int row, cockpit_mode mode);

using Pixels = std::vector<uint8_t>;

Pixels pixels_of(const gr_bitmap& bitmap);
int count_differences(const Pixels& a, const Pixels& b);

// The ship's view by itself. It is drawn twice, because the lighting takes two frames.
Pixels render_view(int w = 320, int h = 200);

// A whole frame, in which no time passes.
Pixels draw_still_frame();

// At rest, and without a mind of its own.
object& put_robot(int type, int segnum, const vm_vector& offset = {});

}  // namespace test
