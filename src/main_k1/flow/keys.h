// The first game's pause.
#pragma once

#include "main_shared/flow/keys.h"

// Gives the key that ended it. With `allow_menu` Esc goes on to ask about leaving the game.
int pause_screen_run(bool allow_menu);
