// Text on the second game's automap.
#pragma once

#include <string_view>

#include "2d/font.h"
#include "main_shared/hud/automap.h"

// On the current canvas, in the proportions of the automap's screen.
void draw_text_bitmap_at(int x, int y, std::string_view text, const gr_font& font, int color);
