/*
 * Runs a game from taking the screen to giving it back, and holds the questions, options and help
 * shown on the way. game_play_loop repeats frames until game_frame_finish returns false or the
 * game is left through Game_exit_jmp_buf; end_game follows in either case.
 */
#include "flow/game_loop.h"

#include <optional>
#include <vector>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/keys.h"
#include "flow/player.h"
#include "menus/newmenu.h"
#include "menus/options_menu.h"
#include "multi/multi.h"
#include "platform/key.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "render/palette_flash.h"
#include "sound/songs.h"
#include "weapons/laser.h"

namespace {

void begin_game() {
    game_take_screen();
    key_repeat_enabled = true;

    Game_suspended = 0;
    game_begin_flying();
}

// A hit takes the pilot's mind off his guided missile.
void run_frame() {
    const fix shields_before = local_player().shields;
    game_frame(true, true);
    // Any change counts, so a gain in shields lets go of the missile as well.
    if (local_player().shields != shields_before)
        guided_missile_forget(Player_num);
}

bool confirm_leaving(int question_text) {
    const PaletteFlashPause plain_colors;
    return game_confirm(question_text);
}

void play_until_left() {
    uint64_t Frame_limit_stamp = timer_now_us();
    for (;;) {
        // Cleared before the frame, so that a request made by its key handling is still standing
        // when game_frame_finish runs.
        Options_requested = Automap_requested = false;
        Menu_context = MENU_CONTEXT_OTHER;
        run_frame();
        songs_check_redbook();

        if (!game_frame_finish())
            return;
        // The wait is counted from the last stamp, not from now, so the time spent on the frame is
        // part of its period.
        Frame_limit_stamp = timer_wait_until(Frame_limit_stamp + frame_period_us());
    }
}

void end_game() {
    game_wind_down();
    // CM_NONE means that no mode was put aside; resetting it keeps an old mode from being brought
    // back after a later game.
    if (Cockpit_mode_save != CM_NONE) {
        Cockpit_mode = Cockpit_mode_save;
        Cockpit_mode_save = CM_NONE;
    }
    game_release_screen();
    cheats_reset_for_new_game();
}

}  // namespace

void game_play_loop() {
    begin_game();
    Game_exit_jmp_buf.landed_from(play_until_left);
    end_game();
}

void game_show_options() {
    // Optional, so that the pause can be left out in multiplayer and otherwise lasts until the
    // menu has closed.
    std::optional<PaletteFlashPause> plain_colors;
    if (!game_is(GM_MULTI))
        plain_colors.emplace();
    menu_options();
}

void game_ask_before_leaving() {
    if (Autodemo_mode && demo_is_playing()) {
        if (confirm_leaving(TXT_ABORT_AUTODEMO)) {
            Autodemo_mode = false;
            newdemo_end_playback();
        }
    } else if (!demo_is_playing() && !Multi_skip_abort_question) {
        Menu_context = MENU_CONTEXT_ABORT_QUESTION;
        confirm_leaving(TXT_ABORT_GAME);
    }
    // The flag spares the pilot one question and is used up even if none was due.
    Multi_skip_abort_question = false;
}

void game_show_help() {
    std::vector<newmenu_item> lines;
    for (const int text : {TXT_HELP_ESCAPE, TXT_HELP_SAVE_GAME, TXT_HELP_LOAD_GAME})
        lines.push_back(menu_label(game_text(text)));
    // Relies on these text numbers being consecutive, with TXT_HELP_SECONDARY the last.
    for (int text = TXT_HELP_OPTIONS; text <= TXT_HELP_SECONDARY; text++)
        lines.push_back(menu_label(game_text(text)));
    for (const char* text : {"Shift-F1\t  Cycle left window", "Shift-F2\t  Cycle right window",
                             "Shift-F4\t  GuideBot menu", "Alt-Shift-F4\t  Rename GuideBot",
                             "Shift-F5\t  Drop primary", "Shift-F6\t  Drop secondary",
                             "Shift-F7\t  Calibrate joystick", "Shift-number\t  GuideBot commands"})
        lines.push_back(menu_label(text));

    const PaletteFlashPause plain_colors;
    newmenu_run_tiny(nullptr, game_text(TXT_HELP_TITLE), lines);
}
