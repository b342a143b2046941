/*
 * Lays the text over the 3D view, from the chat line down to the death message. draw_hud_texts
 * calls the parts in a fixed order, and each part decides for itself whether it has anything to
 * show. Only the frame rate keeps state between calls, as a short history of frame times.
 */
#include "hud/view_texts.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "data/game_text.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "hud/gauges.h"
#include "hud/messages.h"
#include "hud/recorded_mode.h"
#include "hud/view_layer.h"
#include "render/game_screen.h"
#include "world/markers.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

// A ring of the latest frame times, filled only while the rate is being shown. The slot names the
// oldest entry, which is overwritten next.
std::array<fix, 8> Frame_time_history;
size_t Frame_time_slot;

// The final boss's death ends the game; there is nothing to escape from.
bool countdown_is_the_finale() {
    // A multiplayer game without robots has no boss to kill, so it keeps its countdown even on the
    // final level.
    const bool with_robots = !game_is(GM_MULTI) || game_is(GM_MULTI_ROBOTS);
    return on_final_level() && with_robots;
}

void draw_countdown() {
    if (!Control_center_destroyed || Reactor_seconds_left < 0 || countdown_is_the_finale())
        return;
    const int lines_down = (Cockpit_mode == CM_FULL_SCREEN ? 6 : 4) + (Player_is_dead ? 2 : 0);
    hud_pen(HUD_BRIGHTEST_GREEN);
    gr_draw_string(GR_CENTERED, lines_down * hud_font_height(),
                   hud_format("T-%d s", Reactor_seconds_left));
}

void draw_cruise_speed() {
    // The speed belongs to the local ship, so it is hidden while the view is from any other
    // object.
    if (Viewer_object->type != OBJ_PLAYER || Viewer_object->id != Player_num || Cruise_speed <= 0)
        return;
    const hud_text text = hud_format("%s %2d%%", game_text(TXT_CRUISE), fix_to_int(Cruise_speed));
    const bool multi = game_is(GM_MULTI);
    hud_pen(HUD_GREEN);
    if (Cockpit_mode == CM_FULL_SCREEN)
        gr_draw_string(3, view_height() - (multi ? 11 : 6) * hud_line_height(), text);
    else if (Cockpit_mode == CM_STATUS_BAR)
        gr_draw_string(3, view_height() - (multi ? 8 : 4) * hud_line_height(), text);
    else
        gr_draw_string(22, 2 * hud_line_height(), text);
}

void draw_frame_rate() {
    Frame_time_history[Frame_time_slot] = Frame_time_unclamped;
    Frame_time_slot = (Frame_time_slot + 1) % Frame_time_history.size();
    const fix total = std::accumulate(Frame_time_history.begin(), Frame_time_history.end(), 0);
    // The rate is eight frames divided by their total time: a total of 0.2 seconds gives 40.
    const fix rate = fix_muldiv_guarded(fix_from_int(Frame_time_history.size()), F1_0, total);

    // The mask keeps the fraction of the fixed-point rate: a half is 32768, which becomes 50
    // hundredths.
    const int hundredths = fix_mul(rate & (F1_0 - 1), 100);
    hud_pen(HUD_GREEN);
    gr_draw_string(gr_current_canvas->width() - 8 * hud_char_width(),
                   view_height() - 5 * hud_line_height(),
                   hud_format("FPS: %d.%02d ", fix_to_int(rate), hundredths));
}

}  // namespace

void draw_hud_texts() {
    hud_draw_chat_line();
    if (Marker_input_active)
        hud_print_typed_line(hud_format("Marker: %s_", Marker_input_text.c_str()));
    hud_draw_demo_status();
    draw_countdown();
    draw_cruise_speed();
    if (Show_frame_rate)
        draw_frame_rate();
    // Only this call runs in the recorded mode. The countdown and the cruise speed above test the
    // game mode as it stands.
    in_recorded_game_mode(gauges_draw_fullscreen_hud);
    hud_draw_death_message();
}
