// A demo plays as a single-player game, but its HUD is that of the game it was recorded in.
#pragma once

#include "demo/demo.h"
#include "flow/game.h"
#include "misc/scoped_value.h"

inline void in_recorded_game_mode(void (*draw)()) {
    const ScopedValue mode(Game_mode, demo_is_playing() ? Demo_game_mode : Game_mode);
    draw();
}
