// Out of a level: through its exit, by dying, and at the end of the game.

#include "2d/draw.h"
#include "2d/palette.h"
#include "data/game_text.h"
#include "data/level_palette.h"
#include "demo/demo.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "menus/briefing.h"
#include "menus/credits.h"
#include "menus/high_scores.h"
#include "menus/message_box.h"
#include "menus/movie.h"
#include "menus/newmenu.h"
#include "misc/scoped_value.h"
#include "misc/text.h"
#include "multi/multi.h"
#include "platform/key.h"
#include "render/game_screen.h"
#include "render/palette_flash.h"
#include "sound/digi.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

// The built-in mission, number 0, ends with a movie, and its subtitles have to be loaded before it
// starts. An add-on keeps its ending in its own briefing file, as the screens numbered one past
// its last level: with Last_level at 24, those of level 25.
void show_ending() {
    if (Current_mission_num == 0) {
        subtitles_load("end.tex");
        movie_play("end", false);
        subtitles_free();
    } else {
        const char* stem = Current_mission_filename.c_str();
        briefing_run_screens(text_format("%s.tex", stem), Last_level + 1);
        credits_run(text_format("%s.ctb", stem).c_str());
    }
}

void offer_high_score() {
    gr_set_current_canvas(nullptr);
    gr_clear_canvas(gr_closest_color(0, 0, 0));
    gr_palette_clear();
    palette_switch("default.256", PALETTE_FOR_MENUS, true);
    high_scores_add_player(false);
}

}  // namespace

// Both pictures have to exist, since the choice follows Screen_hires at the time of the call.
const char* stars_picture() {
    return Screen_hires ? "\x01starsb.pcx" : "\x01stars.pcx";
}

void level_message(const std::string& text) {
    if (!game_is(GM_MULTI)) {
        gr_palette_fade_out(gr_game_palette, FADE_STEPS);
        screen_mode_select(SCREEN_MENU);
    }
    gr_set_current_canvas(nullptr);
    newmenu_show_background_picture(stars_picture());
    const ScopedValue no_frames_run(Function_mode, FMODE_MENU);
    menu_notice(nullptr, text.c_str());
}

void level_finished(bool secret) {
    player& me = local_player();
    // Counted before level_advance shows the scores. A player who died comes to level_advance
    // without this step, so the hostages on board are not added.
    me.hostages_rescued += me.hostages_on_board;
    if (game_is(GM_NETWORK))
        me.connect_state = CONNECT_FINISHED;
    Cockpit_last_drawn_mode = CM_NONE;
    level_advance(secret);
}

// Secret levels have a way of their own in and out, so the kind of exit makes no difference.
void level_advance(bool /*secret*/) {
    const bool was_last = Current_level_num == Last_level;
    // After the last level game_end shows the scores, so showing them here as well would bring
    // them up twice.
    if (!was_last)
        level_show_scores();
    Control_center_destroyed = false;

    // A nonzero result starts no further level: after the last one the game is left by the jump,
    // otherwise the caller gets control back.
    if (game_is(GM_MULTI) && multi_end_level_exchange() != 0) {
        if (was_last)
            Game_exit_jmp_buf.jump();
        return;
    }
    // Secret levels have negative numbers, so this has to come before the addition below, which
    // would turn -1 into level 0.
    if (Current_level_num < 0)
        return secret_level_exit();  // a final boss has ended it in place of its exit
    if (was_last)
        game_end();
    Next_level_num = Current_level_num + 1;
    level_start_with_briefing(Next_level_num, false);
}

void game_end() {
    Function_mode = FMODE_MENU;
    if (demo_is_recording() || Demo_state == DEMO_STATE_SUSPENDED)
        newdemo_finish_recording();
    screen_mode_select(SCREEN_MENU);
    gr_set_current_canvas(nullptr);
    // Cleared here and again after the ending, so that keys pressed earlier do not carry over into
    // the screens that follow.
    key_clear_all();

    if (!game_is(GM_MULTI))
        show_ending();
    key_clear_all();
    level_show_scores();
    if (Current_mission_num == 0 && (!game_is(GM_MULTI) || game_is(GM_MULTI_COOP)))
        offer_high_score();
    game_leave();
}

void game_over() {
    if (Current_mission_num == 0)
        high_scores_add_player(false);
    // Does not come back: game_end, which is declared never to return, ends with the same call. So
    // player_died goes no further once the lives have run out.
    game_leave();
}

void player_died() {
    palette_flash_clear();
    gr_palette_load(gr_game_palette);
    digi_stop_effects();
    player_death_stop();

    if (game_is(GM_MULTI))
        multi_grant_all_keys();
    else if (--local_player().lives == 0)
        game_over();

    // Only the message and the loss of the ship are settled here. The branches below test the flag
    // once more, and it has to be still set then, as level_advance is what clears it.
    if (Control_center_destroyed) {
        player_lose_ship_in_blast();
        level_message(game_text(TXT_DIED_IN_MINE));
    }
    if (Current_level_num < 0 && !game_is(GM_MULTI)) {
        secret_level_leave_dead();
    } else if (Control_center_destroyed) {
        // The next level is already set up when this returns, so the new ship belongs to that
        // level. After the last level it does not return.
        level_advance(false);
        player_reset_for_new_ship();
        Cockpit_last_drawn_mode = CM_NONE;
    } else {
        player_reset_for_new_ship();
        player_start_in_level(true);
    }
    digi_update_attached();
}
