// The second game's screen modes.
#pragma once

#include "main_shared/render/game_screen.h"

// Bits of Game_screen_flags.
constexpr int SCREEN_COPIED_ON_SELECT = 1;
constexpr int SCREEN_HOLDS_MENUS = 4;
constexpr int SCREEN_HAS_COCKPIT = 8;

inline int Game_screen_flags;
inline int Game_render_mode;
inline int Screen_mode_row;  // of Screen_mode_table

inline bool Screen_hires = true;  // the screen is in the 640 x 480 layout now
inline bool Menu_hires = true;    // menus are to run in it

void game_render_buffer_set(int mode, int w, int h, int render_mode, int flags);
void screen_mode_to_menu();
void screen_mode_set(int row);

// Whatever surrounds the view, if the mode has changed since it was drawn.
void draw_cockpit_bitmap(bool force);
