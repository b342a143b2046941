// Switching the game palette, and with it the PIG file.
#pragma once

#include "misc/fixed_text.h"

inline FixedText<12> Current_palette_name;
inline FixedText<12> Last_level_palette_name;

enum palette_use { PALETTE_REMEMBER_ONLY = -2, PALETTE_FOR_MENUS = 0, PALETTE_FOR_LEVEL = 1 };

// A null name means the last level's palette.
void palette_switch(const char* name, palette_use use, bool no_display);

// Brings fonts, colours and the menu pictures up to date with the game palette.
void palette_refresh_dependents(bool force);
