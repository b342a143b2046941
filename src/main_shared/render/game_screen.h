// The game's screen, and the 3D window inside it.
#pragma once

#include "2d/canvas.h"

enum cockpit_mode : int {
    CM_NONE = -1,
    CM_FULL_COCKPIT,
    CM_REAR_VIEW,
    CM_STATUS_BAR,
    CM_FULL_SCREEN,
    CM_LETTERBOX,
};

inline cockpit_mode Cockpit_mode = CM_FULL_COCKPIT;
inline cockpit_mode Cockpit_mode_save = CM_NONE;  // comes back after the rear view or letterbox
inline cockpit_mode Cockpit_last_drawn_mode = CM_NONE;
inline bool Cockpit_reinit_pending;
inline bool Rear_view;

enum screen_choice : int { SCREEN_NONE = -1, SCREEN_MENU, SCREEN_GAME };

inline screen_choice Screen_mode = SCREEN_NONE;
inline int Game_screen_mode;

inline gr_canvas Game_screen_canvas;
inline gr_canvas Game_render_buffer;  // off screen
inline gr_canvas Game_view_canvas;    // the 3D window inside it

inline int Game_window_x, Game_window_y, Game_window_w, Game_window_h;
inline int Game_window_max_w, Game_window_max_h;

void screen_mode_select(screen_choice which);
void game_set_view_window(int x, int y, int w, int h);
gr_canvas& game_get_screen_canvas();

void cockpit_setup();
void cockpit_set_mode(cockpit_mode mode);
void cockpit_request_reinit();
void cockpit_leave_rear_view();
void cockpit_background_load();

void enlarge_game_window();
void reduce_game_window();
void switch_cockpit_mode();
