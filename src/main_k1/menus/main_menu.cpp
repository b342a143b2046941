// The first game's side of the main menu.
#include "menus/main_menu.h"

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/game.h"
#include "flow/saved_game.h"
#include "menus/credits.h"
#include "menus/newmenu.h"
#include "platform/key.h"
#include "platform/timer.h"

const char* menu_main_picture() {
    return "menu.pcx";
}

// Without a demo that plays, the wait starts anew.
int menu_main_attract() {
    key_last_press_time = timer_fix_seconds();
    newdemo_begin_playback(nullptr);
    if (!demo_is_playing())
        return KEY_NONE;
    Function_mode = FMODE_GAME;
    return MENU_CLOSED;
}

void menu_restore_game() {
    state_restore_game(false);
}

void menu_show_credits() {
    credits_run(nullptr);
}

std::array<const char*, 2> menu_multiplayer_labels() {
    return {game_text(TXT_START_NETGAME), game_text(TXT_JOIN_NETGAME)};
}
