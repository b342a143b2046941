/*
 * Runs the game from taking the screen to giving it back, one frame after another, and holds the
 * screens for options, help and leaving. The loop ends when a frame's finish says so or when code
 * deep in a level jumps to the landing point; both ways lead through the same winding down.
 */
#include "flow/game_loop.h"

#include <vector>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "menus/newmenu.h"
#include "menus/options_menu.h"
#include "platform/timer.h"
#include "render/palette_flash.h"

namespace {

void play_until_left() {
    for (;;) {
        // Requests last for one frame, so one made earlier cannot open its screen again.
        Automap_requested = Options_requested = false;
        const uint64_t frame_start = timer_now_us();
        game_frame(true, true);

        if (!game_frame_finish())
            return;
        // Counted from the start of the frame, so the work is part of the period: 5 ms of work in
        // a 16 ms period leaves 11 ms to wait.
        timer_wait_until(frame_start + frame_period_us());
    }
}

}  // namespace

void game_play_loop() {
    cheat_sequences_reset();
    game_take_screen();
    game_begin_flying();

    // The jumps at the end of a level land here, whatever calls lie between.
    Game_exit_jmp_buf.landed_from(play_until_left);

    game_wind_down();
    game_release_screen();
    cheats_reset_for_new_game();
}

// A netgame's frames go on behind the menu, and the flash with them.
void game_show_options() {
    if (game_is(GM_MULTI))
        return menu_options();
    palette_flash_save();
    menu_options();
    palette_flash_restore();
}

void game_ask_before_leaving() {
    if (!demo_is_playing()) {
        game_confirm(TXT_ABORT_GAME);
    } else if (Autodemo_mode && game_confirm(TXT_ABORT_AUTODEMO)) {
        Autodemo_mode = false;
        newdemo_end_playback();
    }
}

void game_show_help() {
    std::vector<newmenu_item> lines;
    for (const int text :
         {TXT_HELP_ESCAPE, TXT_HELP_SAVE_GAME, TXT_HELP_LOAD_GAME, TXT_HELP_OPTIONS,
          TXT_HELP_COCKPIT, TXT_HELP_DEMO, TXT_HELP_PAUSE, TXT_HELP_PRIMARY, TXT_HELP_SECONDARY})
        lines.push_back(menu_label(game_text(text)));
    lines.push_back(menu_label(""));
    lines.push_back(menu_label(game_text(TXT_HELP_FOOTNOTE)));
    newmenu_run(nullptr, game_text(TXT_HELP_TITLE), lines);
}
