// Who has killed whom, shown at the end of a level.
#include "multi/kill_matrix.h"

#include "2d/screen.h"
#include "data/game_text.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/player.h"
#include "hud/player_colors.h"
#include "menus/background.h"
#include "menus/modal.h"
#include "menus/newmenu.h"
#include "multi/kill_table.h"
#include "multi/kills.h"
#include "multi/net_state.h"
#include "platform/key_codes.h"
#include "render/game_screen.h"
#include "render/screenshot.h"

namespace {

using namespace kill_table;

constexpr fix LONGEST_LOOK = 60.0_fix;
constexpr int TITLE_Y = 15;
constexpr int DEATHS_GAP = 5;

// Columns follow the ranking, since `sorted` turns a rank into a player number. An empty name
// leaves its heading blank.
void draw_header(const ranking& sorted) {
    for (int column = 0; column < N_players; column++) {
        hud_pen(player_palette_color(sorted[column]));
        print(column_x(column), HEADING_Y, Players[sorted[column]].name.view().substr(0, 1));
    }
    hud_pen(HEADING_GREY);
    print(column_x(N_players), HEADING_Y, game_text(TXT_KILLS));
}

// The net total stands in column N_players, the first one past the columns of the single
// opponents.
void kill_matrix_draw_row(int row, const ranking& sorted) {
    const player& killer = Players[sorted[row]];
    hud_pen(player_palette_color(sorted[row]));
    print(name_x(), row_y(row), killer.name);
    draw_kills_of_row(row, sorted);
    hud_pen(BRIGHT_GREY);
    print(column_x(N_players), row_y(row), hud_format("%4d", killer.net_kills));
}

void draw_deaths(const ranking& sorted) {
    // Rows run from 0 to N_players - 1, so row_y(N_players) is the first free one below them.
    const int y = row_y(N_players) + DEATHS_GAP;
    hud_pen(HEADING_GREY);
    print(name_x(), y, game_text(TXT_DEATHS));
    for (int column = 0; column < N_players; column++)
        print(column_x(column), y, hud_format("%d", Players[sorted[column]].deaths_total));
}

void kill_matrix_draw() {
    // The sort has to come before the copy. Header, rows and deaths all use that one copy, so row
    // i and column i belong to the same player.
    multi_sort_players();
    const ranking sorted = multi_copy_sorted_players();
    gr_set_current_canvas(nullptr);
    newmenu_show_background_picture("STARS.PCX");

    gr_set_current_font(&game_font(TITLE_FONT));
    gr_draw_string(GR_CENTERED, TITLE_Y, game_text(TXT_KILL_MATRIX_TITLE));
    draw_header(sorted);
    for (int row = 0; row < N_players; row++)
        kill_matrix_draw_row(row, sorted);
    draw_deaths(sorted);
    gr_draw_string(GR_CENTERED, STATUS_Y, game_text(TXT_PRESS_KEY_TO_CONTINUE));
}

bool player_has_seen_enough(int key) {
    // The key for a picture is not among those that close the screen.
    if (key == KEY_PRINT_SCREEN)
        screenshot_save(false);
    return menu_joystick_clicked() || menu_mouse_clicked() || key == KEY_ESC || key == KEY_ENTER ||
           key == KEY_SPACE;
}

// Kills still come in from the mine. True when the exchange is over.
bool listen_to_the_others() {
    // Cleared before the poll and read after it, so the table is drawn again only when the poll
    // itself brought a change.
    Kill_matrix_redraw = false;
    const int outcome = network_level_end_poll();
    if (Kill_matrix_redraw)
        kill_matrix_draw();
    return outcome < MENU_ESCAPED;
}

}  // namespace

void kill_matrix_screen() {
    const fix opened_at = timer_fix_seconds();
    screen_mode_select(SCREEN_MENU);
    kill_matrix_draw();
    menu_fade_in();
    // Keys pressed during play or the fade must not close the table at once. The second flush
    // keeps the closing key from whatever comes next.
    game_flush_inputs();

    // The minute runs from before the fade-in and needs no key to end.
    for (bool done = false; !done && time_since(opened_at) <= LONGEST_LOOK;) {
        done = player_has_seen_enough(menu_pass_begin());
        // The poll runs even in the pass in which a key has ended the look, because |= does not
        // skip its right side.
        if (game_is(GM_NETWORK))
            done |= listen_to_the_others();
        menu_pass_end();
    }
    menu_fade_out();
    game_flush_inputs();
}
