// Reading font files: what the two games' gr_load_font have in common.
#pragma once

#include <string_view>

#include "2d/font.h"

// Replaces all the font holds, and remaps a colour font to the game palette. A missing or bad file
// is fatal.
void read_font_file(gr_font& font, std::string_view name);

// A new font from the file, which becomes the current canvas's with both colours 0.
OwnedFont open_font_file(std::string_view name);
