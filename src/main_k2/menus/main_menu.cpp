// The second game's side of the main menu.
#include "menus/main_menu.h"

#include "data/level_palette.h"
#include "demo/demo.h"
#include "flow/flow_rules.h"
#include "flow/game.h"
#include "flow/saved_game.h"
#include "hud/fonts.h"
#include "menus/credits.h"
#include "menus/movie.h"
#include "menus/newmenu.h"
#include "misc/rand.h"
#include "misc/text.h"
#include "multi/flags_and_orbs.h"
#include "platform/key.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "sound/songs.h"

namespace {

constexpr int VERSION_MARGIN = 2;

}  // namespace

void menu_main_prepare() {
    palette_switch("default.256", PALETTE_FOR_MENUS, false);
}

// The leading byte keeps a loose file from taking the picture's place.
const char* menu_main_picture() {
    return Screen_hires ? "\x01menub.pcx" : "\x01menu.pcx";
}

void menu_main_draw_notices(int y) {
    const int x = gr_current_canvas->width() - gr_get_string_size("V2.2").w - VERSION_MARGIN;
    gr_draw_string(x, y, text_format("V%d.%d", VERSION_MAJOR, VERSION_MINOR));
    if (network_hoard_data_present()) {
        gr_set_current_font(&game_font(MENU_CURRENT_FONT));
        gr_draw_string(Screen_hires ? 495 : 0, Screen_hires ? 88 : 44, "Tarvosk");
    }
}

// The intro has the same chance as each demo. A demo that will not play means another draw.
int menu_main_attract() {
    const int demos = newdemo_count_files();
    while (rand_next() % (demos + 1) != 0) {
        key_last_press_time = timer_fix_seconds();
        newdemo_begin_playback(nullptr);
        if (demo_is_playing()) {
            Function_mode = FMODE_GAME;
            return MENU_CLOSED_DRAWN_OVER;
        }
    }
    movie_play("intro.mve", false);
    songs_play(SONG_TITLE, true);
    screen_mode_select(SCREEN_MENU);
    return MENU_CLOSED_DRAWN_OVER;
}

void menu_restore_game() {
    state_restore_game(false, RESTORE_ORDINARY, nullptr);
}

void menu_show_credits() {
    songs_stop_all();
    credits_run(nullptr);
}

std::array<const char*, 2> menu_multiplayer_labels() {
    return {"Start a network game...", "Join a network game...\n"};
}
