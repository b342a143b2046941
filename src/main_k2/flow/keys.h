// The second game's keys, and its pause.
#pragma once

#include "main_shared/flow/keys.h"

inline bool Pause_active;

// Gives the key that ended the pause.
int pause_screen_run();
void netgame_info_screen();

// The keys that work in every state of a game. True when the screen's layout has changed.
bool system_keys_handle(int key);
void game_keys_handle(int key);
void game_fire_weapons();
// 0 is the left window, 1 the right.
void cockpit_window_cycle(int window);
