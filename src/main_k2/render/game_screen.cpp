/*
 * Switches the screen between game and menus, and works out the window through which the level is
 * seen. game_render_buffer_set comes first, as it stores the video mode and flags and creates the
 * buffer that the rest relies on. screen_mode_select then puts the screen to use, and for the game
 * it runs cockpit_setup, which places the window according to Cockpit_mode. The functions at the
 * end answer the player's wish for a larger or smaller view by changing the window or the mode,
 * and then write the player file.
 */
#include "render/game_screen.h"

#include <algorithm>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/screen.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/pilot.h"
#include "hud/fonts.h"
#include "hud/gauges.h"
#include "hud/messages.h"
#include "misc/error.h"
#include "render/render_rules.h"

namespace {

constexpr int MIN_RENDER_CANVAS_HEIGHT = 200;
constexpr int ROW_320x200 = 0;
constexpr int ROW_320x400 = 2;

bool screen_has_cockpit() {
    return (Game_screen_flags & SCREEN_HAS_COCKPIT) != 0;
}

// The second half of the table holds the high resolution pictures in the same order: with 12
// entries, mode 2 is found at 2 or at 8.
int cockpit_bitmap_index(cockpit_mode mode) {
    return Cockpit_bitmaps[mode + (cockpit_is_hires() ? Num_cockpits / 2 : 0)];
}

int height_above_status_bar() {
    const int bar_height = Game_bitmaps[cockpit_bitmap_index(CM_STATUS_BAR)].bm_h;
    // A buffer of 480 rows and a bar of 120 leave 360. The lower limit of 1 keeps a bar as tall as
    // the buffer from giving an empty or negative window.
    return std::max(Game_render_buffer.height() - bar_height, 1);
}

void cover_screen() {
    gr_init_sub_canvas(Game_screen_canvas, gr_current_screen.canvas, 0, 0, gr_current_screen.w,
                       gr_current_screen.h);
}

void maximise_window() {
    Game_window_w = Game_window_max_w;
    Game_window_h = Game_window_max_h;
}

void center_window() {
    Game_window_x = (Game_window_max_w - Game_window_w) / 2;
    Game_window_y = (Game_window_max_h - Game_window_h) / 2;
}

// The largest size may have shrunk since the window was last sized, for instance when the status
// bar came in, so the size is limited before it is centered.
void place_centered_window() {
    Game_window_w = std::min(Game_window_w, Game_window_max_w);
    Game_window_h = std::min(Game_window_h, Game_window_max_h);
    center_window();
    game_set_view_window(Game_window_x, Game_window_y, Game_window_w, Game_window_h);
}

// Relies on CM_FULL_COCKPIT being the lowest and CM_LETTERBOX the highest of the valid modes.
// Letterbox needs no cockpit pictures, so it is allowed on screens without them.
cockpit_mode nearest_possible_mode(cockpit_mode mode) {
    if (Game_render_mode != 0 || mode < CM_FULL_COCKPIT || mode > CM_LETTERBOX)
        return CM_FULL_SCREEN;
    return screen_has_cockpit() || mode == CM_LETTERBOX ? mode : CM_FULL_SCREEN;
}

void select_game_screen() {
    if (gr_current_screen.mode != Game_screen_mode) {
        if (gr_set_mode(Game_screen_mode) != 0)
            fatal_error("Cannot set desired screen mode for game!");
        cockpit_request_reinit();
    }
    // Settled before the largest height is computed, because only the status bar takes rows away
    // from it.
    Cockpit_mode = nearest_possible_mode(Cockpit_mode);
    Game_window_max_w = gr_current_screen.w;
    Game_window_max_h =
        Cockpit_mode == CM_STATUS_BAR ? height_above_status_bar() : gr_current_screen.h;
    if (Game_window_w <= 0 || Game_window_w > Game_window_max_w || Game_window_h <= 0 ||
        Game_window_h > Game_window_max_h)
        maximise_window();
    // cockpit_setup makes this canvas the current one, so it must cover the new screen first.
    cover_screen();
    cockpit_setup();

    Screen_hires = Screen_mode_row != ROW_320x200 && Screen_mode_row != ROW_320x400;
    // In render mode 0 the fonts follow the layout; in other modes the height alone decides, so
    // 480 rows get the large fonts and 400 do not.
    Fonts_hires = Game_render_mode == 0 ? Screen_hires : gr_current_screen.h > 400;
}

void select_menu_screen() {
    Fonts_hires = Screen_hires = Menu_hires;
    const int mode = Menu_hires ? SM_640x480 : SM_320x200;
    if (gr_current_screen.mode != mode) {
        // Asked before the switch, which always leaves the palette dark.
        const bool was_shown = !gr_palette_is_faded_out();
        if (gr_set_mode(mode) != 0)
            fatal_error("Cannot set screen mode for menu");
        // A screen that was dark before the switch stays dark.
        if (was_shown)
            gr_palette_load(gr_game_palette);
    }
    cover_screen();
}

// False when the picture has no hole to look through.
bool place_window_behind_cockpit() {
    const gr_bitmap& picture = resident_bitmap(cockpit_bitmap_index(Cockpit_mode));
    const HoleBounds hole = gr_find_hole_bounds(picture);
    // The bounds include both ends, hence the 1: a hole from 10 to 309 is 300 wide. The size is
    // limited to the render buffer, which may be smaller than the picture.
    const int w = std::min(hole.max_x - hole.min_x + 1, Game_render_buffer.width());
    const int h = std::min(hole.max_y - hole.min_y + 1, Game_render_buffer.height());
    if (w <= 0 || h <= 0)
        return false;

    // The gauges that are composed off screen find their surroundings here.
    const CanvasScope off_screen(Game_render_canvas);
    gr_draw_bitmap(0, 0, picture);
    Cockpit_hole_mask = gr_build_hole_mask(picture, hole.min_x, hole.min_y, w, h);
    // The view is rendered from the buffer's top left corner; the hole mask decides where it shows
    // on the screen.
    game_set_view_window(0, 0, w, h);
    return true;
}

void place_full_screen_window() {
    // Status bar mode may have lowered this, so the full height is restored before the window is
    // sized.
    Game_window_max_h = Game_render_buffer.height();
    if (screen_has_cockpit())
        maximise_window();
    place_centered_window();
}

void place_letterbox_window() {
    // Seven tenths of the height, centered: of 480 rows the view gets 336 and starts at row 72.
    const int h = Game_render_buffer.height() * 7 / 10;
    game_set_view_window(0, (Game_render_buffer.height() - h) / 2, Game_render_buffer.width(), h);
}

// Division binds before the mask, so the step is a sixteenth rounded down to an even number: 640
// gives 40 and 200 gives 12.
int window_size_step(int largest) {
    return largest / 16 & ~1;
}

int smallest_window_size(int largest) {
    return largest * 10 / 22;
}

void layout_changed() {
    hud_reset_messages();
    player_file_write();
}

// The mode without the full cockpit in which the window keeps its size.
cockpit_mode open_mode_for_window() {
    // If the bar leaves 360 rows, a window of 480 needs the full screen, while one of 300 fits
    // above the bar.
    return Game_window_h > height_above_status_bar() ? CM_FULL_SCREEN : CM_STATUS_BAR;
}

void tell_way_back_to_cockpit() {
    hud_post_message("Press F3 to return to Cockpit mode");
}

}  // namespace

void game_render_buffer_set(int mode, int w, int h, int render_mode, int flags) {
    if (gr_check_mode(mode) != 0)
        fatal_error("Cannot set requested video mode");
    Game_screen_mode = mode;
    Game_screen_flags = flags;
    Game_render_mode = render_mode;
    // The cockpit may be set up before the screen has taken the new size.
    Game_window_w = Game_window_max_w = w;
    Game_window_h = Game_window_max_h = h;

    // Other render modes get twice the rows, and the canvas is never lower than 200.
    // Game_render_buffer covers just the first h rows of it.
    const int rows = render_mode == 0 ? h : 2 * h;
    Game_render_canvas = gr_create_canvas(w, std::max(rows, MIN_RENDER_CANVAS_HEIGHT));
    gr_init_sub_canvas(Game_render_buffer, Game_render_canvas, 0, 0, w, h);
    game_set_view_window(0, 0, w, h);
}

void screen_mode_select(screen_choice which) {
    // The choice alone is not enough: the video mode must match as well, or the screen is selected
    // anew.
    if (which == Screen_mode && gr_current_screen.mode == Game_screen_mode) {
        gr_set_current_canvas(Game_screen_canvas);
        return;
    }
    Screen_mode = which;
    if (which == SCREEN_GAME)
        select_game_screen();
    else if (which == SCREEN_MENU)
        select_menu_screen();
    else
        fatal_error("Invalid screen mode %d", which);

    gr_set_current_canvas(Game_screen_canvas);
    if (Game_screen_flags & SCREEN_COPIED_ON_SELECT)
        gr_show_canvas(Game_screen_canvas);
}

// A screen flagged as able to hold menus is kept, which saves a change of video mode.
void screen_mode_to_menu() {
    if (!(Game_screen_flags & SCREEN_HOLDS_MENUS))
        screen_mode_select(SCREEN_MENU);
}

void cockpit_setup() {
    // The demo gets the mode as requested, before it is replaced by one this screen can show.
    newdemo_write_cockpit_mode(Cockpit_mode);
    Cockpit_mode = nearest_possible_mode(Cockpit_mode);
    gr_set_current_canvas(Game_screen_canvas);
    gr_set_current_font(&game_font(GAME_FONT));
    // copy_view_to_screen picks its way of copying by whether a mask exists, so the old one must
    // go before a mode without a hole is set up.
    Cockpit_hole_mask.reset();

    switch (Cockpit_mode) {
    case CM_FULL_COCKPIT:
    case CM_REAR_VIEW:
        // A picture without a usable hole would leave nothing to see, so the mode falls back to
        // full screen.
        if (!place_window_behind_cockpit()) {
            Cockpit_mode = CM_FULL_SCREEN;
            place_full_screen_window();
        }
        break;
    case CM_STATUS_BAR:
        Game_window_max_h = height_above_status_bar();
        place_centered_window();
        break;
    case CM_LETTERBOX:
        place_letterbox_window();
        break;
    default:
        place_full_screen_window();
    }
}

void cockpit_leave_rear_view() {
    if (Rear_view)
        newdemo_write_rear_view_off();
    Rear_view = false;
    // In other modes there is nothing to return from, and the saved mode is kept.
    if (Cockpit_mode != CM_REAR_VIEW && Cockpit_mode != CM_LETTERBOX)
        return;
    // Just these two are restored as saved; anything else, including no saved mode, leads to the
    // full cockpit.
    const bool was_open = Cockpit_mode_save == CM_STATUS_BAR || Cockpit_mode_save == CM_FULL_SCREEN;
    cockpit_set_mode(was_open ? Cockpit_mode_save : CM_FULL_COCKPIT);
    Cockpit_mode_save = CM_NONE;
}

void draw_cockpit_bitmap(bool force) {
    if (Cockpit_mode == Cockpit_last_drawn_mode && !force)
        return;
    // Noted even when the render mode draws no surroundings, so that the next unforced call
    // returns at once.
    Cockpit_last_drawn_mode = Cockpit_mode;
    if (Game_render_mode != 0)
        return;

    gr_set_current_canvas(Game_screen_canvas);
    if (Cockpit_mode == CM_LETTERBOX) {
        gr_clear_canvas(gr_closest_color(0, 0, 0));
    } else if (Cockpit_mode != CM_FULL_SCREEN) {
        // The bar begins right below the largest window that fits above it.
        const int y = Cockpit_mode == CM_STATUS_BAR ? Game_window_max_h : 0;
        gr_draw_bitmap_masked(0, y, resident_bitmap(cockpit_bitmap_index(Cockpit_mode)));
    }
    if (view_has_border()) {
        center_window();
        fill_view_border();
    }
    // The fresh picture has covered the old gauges, so their remembered state no longer matches
    // the screen.
    if (cockpit_has_gauges())
        gauges_reset_state();
}

void enlarge_game_window() {
    if (Cockpit_mode == CM_FULL_COCKPIT) {
        maximise_window();
        cockpit_set_mode(open_mode_for_window());
        layout_changed();
        tell_way_back_to_cockpit();
        return;
    }
    // With cockpit pictures available, the window can be resized only above the status bar.
    if (Cockpit_mode != CM_STATUS_BAR && screen_has_cockpit())
        return;
    // Once either side is at its limit the next step is full screen. An overshoot is cut back by
    // place_centered_window.
    if (Game_window_w < Game_window_max_w && Game_window_h < Game_window_max_h) {
        Game_window_w += window_size_step(Game_window_max_w);
        Game_window_h += window_size_step(Game_window_max_h);
        place_centered_window();
    } else {
        cockpit_set_mode(CM_FULL_SCREEN);
    }
    layout_changed();
}

void reduce_game_window() {
    // Here a screen with cockpit pictures steps from full screen or full cockpit down to the
    // status bar; the actual shrinking begins with the next call.
    if (screen_has_cockpit() && Cockpit_mode != CM_STATUS_BAR) {
        if (Cockpit_mode == CM_REAR_VIEW || Cockpit_mode == CM_LETTERBOX)
            return;
        if (Cockpit_mode == CM_FULL_COCKPIT) {
            maximise_window();
            tell_way_back_to_cockpit();
        }
        cockpit_set_mode(CM_STATUS_BAR);
        player_file_write();
        return;
    }
    if (Game_window_w <= smallest_window_size(Game_window_max_w))
        return;
    // At a largest width of 640 the steps go 640, 600 and so on to 320, then 290, the smallest
    // size, where the test above stops further calls.
    Game_window_w = std::max(Game_window_w - window_size_step(Game_window_max_w),
                             smallest_window_size(Game_window_max_w));
    Game_window_h = std::max(Game_window_h - window_size_step(Game_window_max_h),
                             smallest_window_size(Game_window_max_h));
    place_centered_window();
    // The smaller window uncovers a strip of the old view, which has to be painted over.
    fill_view_border();
    layout_changed();
}

// Goes from the full cockpit to an open mode, or back if the view has a border and does not face
// the rear. In other cases nothing changes and nothing is written.
void switch_cockpit_mode() {
    if (Cockpit_mode == CM_FULL_COCKPIT)
        cockpit_set_mode(open_mode_for_window());
    else if (view_has_border() && !Rear_view)
        cockpit_set_mode(CM_FULL_COCKPIT);
    else
        return;
    layout_changed();
}
