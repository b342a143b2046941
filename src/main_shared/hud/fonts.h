// The game's five fonts.
#pragma once

#include "2d/font.h"

enum font_role { TITLE_FONT, MENU_FONT, MENU_CURRENT_FONT, SUBTITLE_FONT, GAME_FONT };

void open_game_fonts();

// In the resolution in use.
gr_font& game_font(font_role role);
