// The first game's screen.
#pragma once

#include "main_shared/render/game_screen.h"

// Once, at start-up. Only the default mode has a cockpit and a status bar.
void game_screen_setup(int mode, int width, int height, bool is_default_mode);

// The picture of a cockpit mode that has one, paged in.
const gr_bitmap& cockpit_picture(cockpit_mode mode);
