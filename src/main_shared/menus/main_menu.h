// The main menu.
#pragma once

#include <array>

enum menu_option {
    MENU_NEW_GAME = 0,
    MENU_NOTHING = 1,
    MENU_HIGH_SCORES = 3,
    MENU_QUIT = 4,
    MENU_RESTORE_GAME = 5,
    MENU_PLAY_DEMO = 8,
    MENU_HOST_GAME = 10,
    MENU_JOIN_GAME = 11,
    MENU_OPTIONS = 13,
    MENU_JOIN_BY_ADDRESS = 18,
    MENU_HELP = 19,
    MENU_CHOOSE_PILOT = 20,
    MENU_MULTIPLAYER = 21,
    MENU_CREDITS = 23,
};

// Until a choice starts a game or quits.
void menu_main_run();

void do_option(int code);
void menu_new_game();
void menu_multiplayer();
void menu_connect_to_address();

// An entry of Mission_list, or -1. The next list opens on it.
int mission_pick_from_list(const char* title);

// Only with MAIN_MENU_HAS_OWN_DRESSING: its palette, and what is drawn on the screen after the
// copyright line, with that line's pen and at its `y`.
void menu_main_prepare();
void menu_main_draw_notices(int y);

// The rest is each game's own.
const char* menu_main_picture();

// Shows something to a player who has gone quiet. Gives the key that closes the menu, or KEY_NONE.
int menu_main_attract();

void menu_restore_game();
void menu_show_credits();

// Hosting, and joining from the list.
std::array<const char*, 2> menu_multiplayer_labels();
