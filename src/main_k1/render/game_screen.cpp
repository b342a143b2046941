/*
 * Chooses between the game and menu screens, fits the view into the cockpit, status bar, letterbox
 * or full screen, and draws the frame. game_screen_setup creates the off-screen canvas once, and
 * screen_mode_select changes the video mode and has cockpit_setup place the view again. The
 * resizing functions change the stored window size first and then place the window or change the
 * cockpit mode. Each frame is rendered off screen and copied over the cockpit background, which is
 * redrawn only when the mode has changed.
 */
#include "render/game_screen.h"

#include <algorithm>
#include <utility>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/screen.h"
#include "data/piggy.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "hud/gauges.h"
#include "hud/messages.h"
#include "hud/recorded_mode.h"
#include "misc/error.h"
#include "platform/mouse.h"
#include "render/game_view.h"
#include "render/render.h"

namespace {

constexpr int MIN_RENDER_CANVAS_HEIGHT = 200;
constexpr int LETTERBOX_HEIGHT = 140;
constexpr int WINDOW_WIDTH_STEP = 24;
constexpr int WINDOW_HEIGHT_STEP = 12;
constexpr int SMALLEST_WINDOW_WIDTH = 160;

bool Screen_is_default;

void set_video_mode(int mode) {
    if (gr_set_mode(mode) == 0)
        return;
    if (mode == SM_640x480)
        fatal_error(
            "Cannot set screen mode for game!\nMake sure that you have a VESA driver loaded\nthat "
            "can display 640x480 in 256 colors.\n");
    fatal_error("Cannot set screen mode for game!");
}

void select_game_screen() {
    if (gr_current_screen.mode != Game_screen_mode)
        set_video_mode(Game_screen_mode);
    // At least one row remains, even under a bar as tall as the screen. A screen of 200 rows and a
    // bar of 50 give 150.
    const int above_status_bar =
        std::max(gr_current_screen.h - cockpit_picture(CM_STATUS_BAR).bm_h, 1);
    // The old maximum is 0 only the first time, when the window takes the full height. Later
    // switches keep the size the player chose.
    if (std::exchange(Game_window_max_h, above_status_bar) == 0)
        Game_window_h = Game_window_max_h;
}

void select_menu_screen() {
    if (gr_current_screen.mode == SM_320x200)
        return;
    // A new mode starts dark; the menu shows at once rather than fading in.
    set_video_mode(SM_320x200);
    gr_palette_load(gr_game_palette);
}

void maximise_window() {
    Game_window_w = Game_window_max_w;
    Game_window_h = Game_window_max_h;
}

void place_window_above_status_bar() {
    // The window may still have the height of the full screen. A maximum of 0 means that the game
    // screen has not been selected yet, so there is nothing to fit to.
    if (Game_window_h > Game_window_max_h && Game_window_max_h > 0)
        maximise_window();
    // Centres the window: 272 x 126 within 320 x 150 lands at x = 24, y = 12.
    Game_window_x = (Game_window_max_w - Game_window_w) / 2;
    Game_window_y = std::max(Game_window_max_h - Game_window_h, 0) / 2;
    game_set_view_window(Game_window_x, Game_window_y, Game_window_w, Game_window_h);
}

// False when the picture has no hole to look through.
bool place_window_behind_cockpit() {
    const gr_bitmap& picture = cockpit_picture(Cockpit_mode);
    const auto [left, top, right, bottom] = [&] {
        const HoleBounds hole = gr_find_hole_bounds(picture);
        return std::array{hole.min_x, hole.min_y,
                          std::min(hole.max_x, Game_render_buffer.width() - 1),
                          std::min(hole.max_y, Game_render_buffer.height() - 1)};
    }();
    // The far edges were clamped to the buffer, so a hole that lies wholly outside it also ends up
    // here.
    if (right < left || bottom < top)
        return false;

    const CanvasScope off_screen(Game_render_canvas);
    gr_draw_bitmap(0, 0, picture);
    // The bounds are inclusive, hence the + 1: columns 10 to 12 are three wide.
    Cockpit_hole_mask = gr_build_hole_mask(picture, left, top, right - left + 1, bottom - top + 1);
    game_set_view_window(left, 0, right - left + 1, bottom - top + 1);
    return true;
}

void leave_full_cockpit() {
    // Has to come first: switch_cockpit_mode goes to the full screen when the window is higher
    // than the maximum, and to the status bar when it is equal.
    maximise_window();
    switch_cockpit_mode();
}

void tell_way_back_to_cockpit() {
    hud_post_message("Press F3 to return to Cockpit mode");
}

void draw_cockpit_background() {
    // The exchange records the current mode even when it returns, so the background is drawn once
    // per change of mode.
    if (std::exchange(Cockpit_last_drawn_mode, Cockpit_mode) == Cockpit_mode)
        return;
    gr_set_current_canvas(Game_screen_canvas);
    if (Cockpit_mode == CM_FULL_COCKPIT || Cockpit_mode == CM_REAR_VIEW) {
        gr_draw_bitmap_masked(0, 0, cockpit_picture(Cockpit_mode));
    } else if (Cockpit_mode == CM_STATUS_BAR) {
        gr_draw_bitmap_masked(0, Game_window_max_h, cockpit_picture(CM_STATUS_BAR));
        fill_view_border();
    } else if (Cockpit_mode == CM_LETTERBOX) {
        gr_clear_canvas(gr_closest_color(0, 0, 0));
    }
    // The fresh background has wiped out the gauges, so they must not rely on what they drew
    // before.
    if (cockpit_has_gauges())
        gauges_reset_state();
}

}  // namespace

const gr_bitmap& cockpit_picture(cockpit_mode mode) {
    return resident_bitmap(Cockpit_bitmaps[mode]);
}

void game_screen_setup(int mode, int width, int height, bool is_default_mode) {
    // A buffer that already has a width was set up by an earlier call, and this one then changes
    // nothing.
    if (Game_render_buffer.width() != 0)
        return;
    Game_screen_mode = mode;
    Screen_is_default = is_default_mode;
    Game_window_w = Game_window_max_w = width;
    Game_window_h = height;
    // The canvas has at least 200 rows, though the buffer within it keeps the requested height:
    // 140 rows are rendered inside a canvas of 200.
    Game_render_canvas = gr_create_canvas(width, std::max(height, MIN_RENDER_CANVAS_HEIGHT));
    gr_init_sub_canvas(Game_render_buffer, Game_render_canvas, 0, 0, width, height);
    game_set_view_window(0, 0, width, height);
}

// Menus share the default game screen, and lie over the game's last picture there.
void screen_mode_select(screen_choice which) {
    if (which != SCREEN_GAME && which != SCREEN_MENU)
        fatal_error("Invalid screen mode %d", which);
    // On the default screen a menu leaves Screen_mode at SCREEN_GAME, so going back to the game is
    // no switch either.
    const bool stays = which == Screen_mode || (Screen_mode == SCREEN_GAME && Screen_is_default);
    if (!stays) {
        Screen_mode = which;
        plat_set_mouse_capture(which == SCREEN_GAME);
        (which == SCREEN_GAME ? select_game_screen : select_menu_screen)();
        // The new mode may have another size, so the canvas is attached again before the cockpit
        // is laid out on it.
        gr_init_sub_canvas(Game_screen_canvas, gr_current_screen.canvas, 0, 0, gr_current_screen.w,
                           gr_current_screen.h);
        cockpit_setup();
    }
    // Stands last because cockpit_setup selects the canvas of the whole screen.
    gr_set_current_canvas(Game_screen_canvas);
}

void cockpit_setup() {
    if (!Screen_is_default || Cockpit_mode < CM_FULL_COCKPIT || Cockpit_mode > CM_LETTERBOX)
        Cockpit_mode = CM_FULL_SCREEN;
    // A mask from the former mode would make draw_game_view copy through the wrong hole. Only the
    // cockpit pictures build a new one.
    Cockpit_hole_mask.reset();
    const int w = Game_render_buffer.width();
    const int h = Game_render_buffer.height();
    // Without a usable hole the mode falls back to full screen, and this must happen before the
    // chain below so that the view gets its window there.
    if ((Cockpit_mode == CM_FULL_COCKPIT || Cockpit_mode == CM_REAR_VIEW) &&
        !place_window_behind_cockpit())
        Cockpit_mode = CM_FULL_SCREEN;

    // In a buffer of 200 rows the letterbox starts at (200 - 140) / 2 = 30.
    if (Cockpit_mode == CM_STATUS_BAR)
        place_window_above_status_bar();
    else if (Cockpit_mode == CM_FULL_SCREEN)
        game_set_view_window(0, 0, w, h);
    else if (Cockpit_mode == CM_LETTERBOX)
        game_set_view_window(0, (h - LETTERBOX_HEIGHT) / 2, w, LETTERBOX_HEIGHT);
    gr_set_current_canvas(gr_current_screen.canvas);
    gr_set_current_font(&game_font(GAME_FONT));
}

void cockpit_leave_rear_view() {
    // The demo gets the event only if the rear view was really on.
    if (std::exchange(Rear_view, false))
        newdemo_write_rear_view_off();
    // CM_NONE means that no earlier mode was kept, so the front cockpit is the one to return to.
    if (Cockpit_mode == CM_REAR_VIEW)
        cockpit_set_mode(Cockpit_mode_save == CM_NONE ? CM_FULL_COCKPIT : Cockpit_mode_save);
}

// Goes from the cockpit to a bordered or full view and back. In other modes, or while looking
// back, nothing changes and the messages stay.
void switch_cockpit_mode() {
    if (Cockpit_mode == CM_FULL_COCKPIT)
        cockpit_set_mode(Game_window_h > Game_window_max_h ? CM_FULL_SCREEN : CM_STATUS_BAR);
    else if (view_has_border() && !Rear_view)
        cockpit_set_mode(CM_FULL_COCKPIT);
    else
        return;
    hud_reset_messages();
}

void enlarge_game_window() {
    if (Cockpit_mode == CM_FULL_COCKPIT) {
        leave_full_cockpit();
        // The cockpit has given way to the status bar with the largest window, so this second call
        // takes the step to full screen and goes no deeper. The hint is posted after it, because
        // the call clears the messages.
        enlarge_game_window();
        tell_way_back_to_cockpit();
    } else if (Cockpit_mode == CM_STATUS_BAR) {
        if (Game_window_h < Game_window_max_h) {
            Game_window_w = std::min(Game_window_w + WINDOW_WIDTH_STEP, Game_window_max_w);
            Game_window_h = std::min(Game_window_h + WINDOW_HEIGHT_STEP, Game_window_max_h);
            place_window_above_status_bar();
        } else {
            Game_window_w = Game_render_buffer.width();
            Game_window_h = Game_render_buffer.height();
            cockpit_set_mode(CM_FULL_SCREEN);
        }
        hud_reset_messages();
    }
}

void reduce_game_window() {
    if (Cockpit_mode == CM_FULL_COCKPIT) {
        leave_full_cockpit();
        tell_way_back_to_cockpit();
    } else if (Cockpit_mode == CM_FULL_SCREEN) {
        // Full screen had set the height to that of the whole buffer, which would reach under the
        // bar.
        Game_window_h = Game_window_max_h;
        cockpit_set_mode(CM_STATUS_BAR);
    } else if (Cockpit_mode == CM_STATUS_BAR && Game_window_w > SMALLEST_WINDOW_WIDTH) {
        // One step takes 320 x 150 to 296 x 138. The limits stop the width at 160 and the height
        // at 12.
        Game_window_w = std::max(Game_window_w - WINDOW_WIDTH_STEP, SMALLEST_WINDOW_WIDTH);
        Game_window_h = std::max(Game_window_h - WINDOW_HEIGHT_STEP, WINDOW_HEIGHT_STEP);
        place_window_above_status_bar();
        // A smaller window leaves a strip of the old picture around it.
        fill_view_border();
        hud_reset_messages();
    }
}

void draw_game_view() {
    gr_set_current_canvas(Game_view_canvas);
    render_viewer_frame();
    draw_hud_texts();

    const gr_bitmap& view = Game_view_canvas.bitmap;
    // With a mask only the hole's pixels are copied, which keeps the cockpit picture around them;
    // otherwise the whole view rectangle goes over.
    if (Cockpit_hole_mask)
        gr_blit_holes(Game_render_buffer.bitmap, Game_screen_canvas.bitmap, *Cockpit_hole_mask);
    else
        gr_blit(view.bm_w, view.bm_h, view.bm_x, view.bm_y, 0, 0, view, Game_screen_canvas.bitmap);
    if (cockpit_has_gauges())
        in_recorded_game_mode(gauges_draw);
}

void draw_game_frame() {
    screen_mode_select(SCREEN_GAME);
    draw_cockpit_background();
    gauges_homing_warning();
    draw_game_view();
    // The game clock stands still until the end of this function, so the fade costs no game time.
    const ClockPause pause;
    gr_palette_fade_in(gr_game_palette, FADE_STEPS);
}
