// The game's screen, and the 3D window inside it.
#pragma once

#include <optional>

#include "2d/canvas.h"
#include "2d/ibitblt.h"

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

// Where the view shows through the cockpit's picture, in the modes that have one.
inline std::optional<HoleMask> Cockpit_hole_mask;

enum screen_choice : int { SCREEN_NONE = -1, SCREEN_MENU, SCREEN_GAME };

inline screen_choice Screen_mode = SCREEN_NONE;
inline int Game_screen_mode;

inline gr_canvas Game_screen_canvas;
inline OwnedCanvas Game_render_canvas;  // off screen; menus borrow its pixels
inline gr_canvas Game_render_buffer;    // a screen's worth of it
inline gr_canvas Game_view_canvas;      // the 3D window inside that

inline int Game_window_x, Game_window_y, Game_window_w, Game_window_h;
inline int Game_window_max_w, Game_window_max_h;

inline bool cockpit_has_gauges() {
    return Cockpit_mode == CM_FULL_COCKPIT || Cockpit_mode == CM_STATUS_BAR;
}

// A window smaller than the screen has a tiled border in these modes.
inline bool view_has_border() {
    return Cockpit_mode == CM_STATUS_BAR || Cockpit_mode == CM_FULL_SCREEN;
}

void screen_mode_select(screen_choice which);
void game_set_view_window(int x, int y, int w, int h);
gr_canvas& game_get_screen_canvas();
// Frees the render canvas, the border's picture and the hole mask.
void game_screen_close();

void cockpit_setup();
// Ignores a number that is no mode.
void cockpit_set_mode(cockpit_mode mode);
void cockpit_request_reinit();
void cockpit_leave_rear_view();

// The border around a reduced view. Both drawing routines work on the game screen.
void cockpit_background_load();
void tile_background_rect(int x0, int y0, int x1, int y1);
void fill_view_border();

void enlarge_game_window();
void reduce_game_window();
void switch_cockpit_mode();
