/*
 * Draws the standings of players or teams at the bottom of the current canvas, in one column or
 * two. Each frame it counts down the display timer, takes the sorted ranking and fills the left
 * column before the right. The columns are laid out in unscaled units and multiplied by the game's
 * scale, and names are cut to fit the room before their numbers.
 */
#include "hud/kill_list.h"

#include <array>

#include "flow/clock.h"
#include "flow/game.h"
#include "hud/player_colors.h"
#include "multi/kills.h"
#include "multi/multi.h"
#include "multi/netgame.h"
#include "render/game_screen.h"

namespace {

constexpr int LONGEST_COLUMN = 4;  // of the kill list

struct list_column {
    int name_x, value_x;
};

list_column left_column() {
    const kill_list_style style = kill_list_style_now();
    int value_x = 43;
    if (style.with_goal)
        value_x = 25;
    else if (game_is(GM_MULTI_COOP))
        value_x = Cockpit_mode == CM_FULL_COCKPIT ? 33 : 31;
    return {style.scale, value_x * style.scale};
}

list_column right_column() {
    const kill_list_style style = kill_list_style_now();
    const int name_room = Cockpit_mode == CM_FULL_COCKPIT ? 53 : 60;
    // Measured from the right edge. With a width of 320, a scale of 1, the full cockpit and
    // neither co-op nor a goal, names start at 267 and numbers at 305.
    const int value_room = (game_is(GM_MULTI_COOP) ? 27 : 15) + (style.with_goal ? 18 : 0);
    const int width = gr_current_canvas->width();
    return {width - name_room * style.scale, width - value_room * style.scale};
}

void print_list_row(list_column column, int y, std::string_view name, std::string_view value) {
    const int room = column.value_x - column.name_x - kill_list_style_now().name_gap;
    // Drops letters from the end until the name fits; the check for an empty name ends the loop
    // even when there is no room.
    while (!name.empty() && hud_text_width(name) > room)
        name.remove_suffix(1);
    gr_draw_string(column.name_x, y, name);
    gr_draw_string(column.value_x, y, value);
}

void print_team_row(list_column column, int y, int team) {
    hud_pen(player_color_index(team));
    print_list_row(column, y, Netgame.team_titles[team], hud_format("%3d", multi_team_kills[team]));
}

void print_player_row(list_column column, int y, int player_num) {
    const player& p = Players[player_num];
    // Players who are not playing are greyed, except while the list's mode is hidden.
    const bool greyed =
        p.connect_state != CONNECT_PLAYING && multi_kill_list_mode != KILL_LIST_HIDDEN;
    hud_pen(greyed ? HUD_GREY.index() : player_palette_color(player_num));
    print_list_row(column, y, p.name, kill_list_standing(p));
}

}  // namespace

void gauges_draw_kill_list() {
    // A list shown for a while goes once its time is up, also when that falls on a frame's end.
    bool time_is_up = false;
    // A timer that is already 0 or less never hides the list.
    if (multi_kill_list_timer > 0) {
        multi_kill_list_timer -= FrameTime;
        time_is_up = multi_kill_list_timer <= 0;
    }
    const bool teams = multi_kill_list_mode == KILL_LIST_TEAMS;
    const std::array<int, MAX_PLAYERS> ranking = multi_copy_sorted_players();
    const int entries = teams ? 2 : N_players;
    // The left column takes the odd entry: five entries make three rows, and entry 3 opens the
    // right column at row 0. With no entries the loop does not run, so i % rows never divides by
    // zero.
    const int rows = entries > LONGEST_COLUMN ? (entries + 1) / 2 : entries;
    const int row_height = hud_font_height() + 1;
    const int top = gr_current_canvas->height() - rows * row_height -
                    (Cockpit_mode == CM_FULL_COCKPIT ? 6 * kill_list_style_now().scale : 0);

    for (int i = 0; i < entries; i++) {
        const list_column column = i < rows ? left_column() : right_column();
        const int y = top + i % rows * row_height;
        if (teams)
            print_team_row(column, y, i);
        else
            print_player_row(column, y, ranking[i]);
    }
    // Only now: this frame still draws the list in the way that it was shown.
    if (time_is_up)
        multi_kill_list_mode = KILL_LIST_HIDDEN;
}
