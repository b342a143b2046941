// Full-screen pictures that bring a palette of their own.
#pragma once

#include "2d/palette.h"

// For three seconds. A picture that cannot be read is left out.
void title_screen_show(const char* picture, bool keys_end_it);

void picture_screen_fade_in(const gr_bitmap& picture, const Palette& palette);

// The key pressed on such a screen, or KEY_NONE. Saving the game and screenshots are dealt with
// here; `palette` is the picture's.
int picture_screen_next_key(const Palette& palette);
