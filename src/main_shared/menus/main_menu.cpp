/*
 * Runs the main menu until the function mode changes, and carries out the menu's options. Each
 * round builds the items from a table, runs the menu on its background picture, and turns the
 * chosen index back into an option code for do_option. Options that start a game or quit do so by
 * changing Function_mode, which ends the loop. While the menu waits, an idle callback draws the
 * notices, blocks Esc and starts the attract show.
 */
#include "menus/main_menu.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/mission.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "menus/high_scores.h"
#include "menus/menus_rules.h"
#include "menus/modal.h"
#include "menus/newmenu.h"
#include "menus/options_menu.h"
#include "misc/error.h"
#include "multi/network.h"
#include "platform/key.h"
#include "platform/timer.h"

namespace {

constexpr menu_color COPYRIGHT_COLOR = {12, 12, 12};
constexpr int COPYRIGHT_MARGIN = 2;

struct main_menu_line {
    int text;
    menu_option code;
};

// The order is that of the lines on screen. The index the menu returns is looked up here again, so
// items must be built one for one from this table.
constexpr std::array<main_menu_line, 9> MAIN_MENU = {{
    {TXT_NEW_GAME, MENU_NEW_GAME},
    {TXT_LOAD_GAME, MENU_RESTORE_GAME},
    {TXT_MULTIPLAYER, MENU_MULTIPLAYER},
    {TXT_OPTIONS, MENU_OPTIONS},
    {TXT_CHANGE_PILOT, MENU_CHOOSE_PILOT},
    {TXT_VIEW_DEMO, MENU_PLAY_DEMO},
    {TXT_VIEW_SCORES, MENU_HIGH_SCORES},
    {TXT_CREDITS, MENU_CREDITS},
    {TXT_QUIT, MENU_QUIT},
}};

// The cursor returns to this line when the menu opens again. It may be negative after a menu
// closed without a choice.
int Last_choice;
bool Notices_due;

std::vector<newmenu_item> menu_main_items() {
    std::vector<newmenu_item> items;
    items.reserve(MAIN_MENU.size());
    for (const main_menu_line& line : MAIN_MENU)
        items.push_back(menu_choice(game_text(line.text)));
    return items;
}

void draw_notices() {
    const ScreenScope screen;
    menu_set_pen(GAME_FONT, COPYRIGHT_COLOR);
    // The font height is that of the pen set just above, so the pen has to come first. On a screen
    // 200 high, a font of 5 gives 193.
    const int y = gr_current_canvas->height() - gr_current_canvas->font->ft_h - COPYRIGHT_MARGIN;
    gr_draw_string(GR_CENTERED, y, game_text(TXT_COPYRIGHT));
    if constexpr (MAIN_MENU_HAS_OWN_DRESSING)
        menu_main_draw_notices(y);
}

void menu_main_idle(std::span<newmenu_item>, int& key, int) {
    // The exchange clears the flag, so the notices are drawn in one idle call for each opening of
    // the menu.
    if (std::exchange(Notices_due, false))
        draw_notices();
    // Esc is swallowed here, so it does not close the main menu. The attract key is set afterwards
    // and is not filtered.
    if (key == KEY_ESC)
        key = KEY_NONE;
    if (timer_fix_seconds() - key_last_press_time > ATTRACT_DELAY)
        key = menu_main_attract();
}

void play_chosen_demo() {
    if (const auto name = newmenu_choose_file(game_text(TXT_SELECT_DEMO), DEMO_WILDCARD, true))
        newdemo_begin_playback(name->c_str());
}

}  // namespace

void menu_main_run() {
    if constexpr (MAIN_MENU_HAS_OWN_DRESSING)
        menu_main_prepare();
    // Without a pilot this call goes to the pilot selection alone; the menu opens on a later call.
    if (local_player().name.empty()) {
        pilot_select();
        return;
    }
    while (Function_mode == FMODE_MENU) {
        std::vector<newmenu_item> items = menu_main_items();
        // Restarts the idle clock, so that time spent in a demo or another screen does not set off
        // the attract show at once.
        key_last_press_time = timer_fix_seconds();
        Notices_due = true;
        menu_prepare_screen();  // the picture depends on the resolution
        Last_choice = newmenu_run_with_background("", nullptr, items, menu_main_idle,
                                                  std::max(Last_choice, 0), menu_main_picture());
        // A negative result runs no option, and the loop opens the menu again if the mode is
        // unchanged.
        if (Last_choice >= 0)
            do_option(MAIN_MENU[Last_choice].code);
    }
    // Quitting has already faded out in do_option, so this covers the start of a game.
    if (Function_mode == FMODE_GAME)
        menu_fade_out();
}

// Takes an option code, not a line number. An unknown code is a fatal error, while MENU_NOTHING is
// accepted and does nothing.
void do_option(int code) {
    switch (code) {
    case MENU_NEW_GAME:
        menu_new_game();
        break;
    case MENU_NOTHING:
        break;
    case MENU_HIGH_SCORES:
        // The score screen fades itself in once it is drawn, so the menu is faded out first.
        menu_fade_out();
        high_scores_show(NO_HIGHLIGHT);
        break;
    case MENU_QUIT:
        menu_fade_out();
        Function_mode = FMODE_EXIT;
        break;
    case MENU_RESTORE_GAME:
        menu_restore_game();
        break;
    case MENU_PLAY_DEMO:
        play_chosen_demo();
        break;
    case MENU_HOST_GAME:
        // Each of the network options that goes straight to a game loads mission 0 first.
        mission_load(0);
        network_host_game();
        break;
    case MENU_JOIN_GAME:
        mission_load(0);
        network_browse_and_join();
        break;
    case MENU_OPTIONS:
        menu_options();
        break;
    case MENU_JOIN_BY_ADDRESS:
        mission_load(0);
        menu_connect_to_address();
        break;
    case MENU_HELP:
        game_show_help();
        break;
    case MENU_CHOOSE_PILOT:
        pilot_select();
        break;
    case MENU_MULTIPLAYER:
        menu_multiplayer();
        break;
    case MENU_CREDITS:
        menu_fade_out();
        menu_show_credits();
        break;
    default:
        fatal_error("Unknown option %d in do_option", code);
    }
}
