/*
 * Draws a frame of the game, from the cockpit surroundings to the finished view on the screen.
 * draw_game_frame selects the screen and calls draw_game_view, which renders from the ship or from
 * a guided missile, adds the small windows and copies the result over. When the view passes
 * between ship and missile the cockpit mode may have to change; draw_game_view then returns
 * without drawing, and the next setup takes effect first.
 */
#include "render/game_view.h"

#include <algorithm>

#include "2d/blit.h"
#include "2d/draw.h"
#include "2d/screen.h"
#include "data/ids.h"
#include "flow/clock.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "hud/boxed_note.h"
#include "hud/gauges.h"
#include "hud/messages.h"
#include "hud/recorded_mode.h"
#include "hud/view_texts.h"
#include "render/game_screen.h"
#include "render/object_draw.h"
#include "render/render.h"
#include "weapons/laser.h"

namespace {

constexpr int FADE_IN_STEPS = 32;

// True when the cockpit must be set up anew before anything is drawn.
bool switch_cockpit_for_view(bool from_missile) {
    // Acts on a change only. Going to the missile matters just in the full cockpit, and coming
    // back only if this function made the switch, so a player already using the status bar or full
    // screen keeps it.
    if (from_missile ? Cockpit_mode != CM_FULL_COCKPIT : !Guided_view_switched)
        return false;
    Guided_view_switched = from_missile;
    // The death camera or the exit took the view meanwhile and keeps it; it must come back to the
    // cockpit, not to the status bar that stood in for it.
    if (!from_missile && Cockpit_mode == CM_LETTERBOX) {
        if (Cockpit_mode_save == CM_STATUS_BAR)
            Cockpit_mode_save = CM_FULL_COCKPIT;
        return false;
    }
    Cockpit_mode = from_missile ? CM_STATUS_BAR : CM_FULL_COCKPIT;
    Cockpit_reinit_pending = true;
    return true;
}

void draw_missile_view(object& missile) {
    {
        // The missile is the viewer for this block alone; the texts below are drawn with the
        // former viewer back in place.
        const ScopedValue viewing(Viewer_object, &missile);
        render_set_window_info(0, missile, false, 0);
        render_viewer_frame(0);
        robots_notice_viewer(missile, 0);
    }
    hud_pen(HUD_RED);
    gr_draw_string(GR_CENTERED, 3, "Guided Missile View");
    draw_view_crosshair();
    hud_draw_messages();
}

void draw_pilot_view() {
    render_set_window_info(0, *Viewer_object, Rear_view, 0);
    render_viewer_frame(0);
    draw_hud_texts();
}

void copy_view_to_screen() {
    // With a mask, the view fills only the holes in the cockpit picture, which stays on the
    // screen. Without one, the view is copied as a rectangle to the position it has in the render
    // buffer.
    if (Cockpit_hole_mask) {
        gr_blit_holes(Game_render_buffer.bitmap, Game_screen_canvas.bitmap, *Cockpit_hole_mask);
        return;
    }
    const gr_bitmap& view = Game_view_canvas.bitmap;
    gr_blit(view.bm_w, view.bm_h, view.bm_x, view.bm_y, 0, 0, view, Game_screen_canvas.bitmap);
    if (Game_screen_flags & SCREEN_COPIED_ON_SELECT)
        gr_show_canvas(Game_screen_canvas);
}

}  // namespace

object* local_guided_missile() {
    object* missile = guided_missile_of(Player_num);
    // The object found may no longer be a guided missile, so its type and id are both checked.
    return missile && missile->type == OBJ_WEAPON && missile->id == WEAPON_GUIDED ? missile
                                                                                  : nullptr;
}

void draw_view_crosshair() {
    const int x = gr_current_canvas->width() / 2;
    const int y = gr_current_canvas->height() / 2;
    // A width of 320 gives arms 10 across, and small windows get at least 5. The height is divided
    // by the screen's aspect so that both arms look equally long.
    const int w = std::max(gr_current_canvas->width() / 32, 5);
    const int h = fix_div(w, gr_current_screen.aspect);
    gr_set_color(HUD_GREEN.index());
    gr_fill_span(x - w / 2, x + w / 2, y);
    gr_fill_rect(x, y - h / 2, x, y + h / 2);
}

void draw_game_view() {
    gr_set_current_canvas(Game_view_canvas);
    object* missile = Guided_in_main_view ? local_guided_missile() : nullptr;
    if (switch_cockpit_for_view(missile != nullptr))
        return;
    if (missile)
        draw_missile_view(*missile);
    else
        draw_pilot_view();

    draw_extra_views();
    // Drawn before the copy, so the note reaches the screen as part of the view.
    if (Paused_note.pending)
        draw_boxed_note(Game_render_buffer, Paused_note.text.c_str());
    copy_view_to_screen();
    if (cockpit_has_gauges())
        in_recorded_game_mode(gauges_draw);
}

void draw_game_frame() {
    screen_mode_select(SCREEN_GAME);
    draw_cockpit_bitmap(false);
    gauges_homing_warning();
    draw_game_view();
    {
        // The clock stands still for the fade, which would otherwise count as game time.
        const ClockPause pause;
        gr_palette_fade_in(gr_game_palette, FADE_IN_STEPS);
    }
    // Counts the frame even when draw_game_view returned early for a cockpit change.
    Frame_counter++;
}
