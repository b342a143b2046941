// Out of a level: through its exit, by dying, and at the end of the game.

#include <algorithm>
#include <array>
#include <span>

#include "2d/palette.h"
#include "2d/pcx.h"
#include "2d/screen.h"
#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/bonus_screen.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "menus/briefing.h"
#include "menus/high_scores.h"
#include "menus/message_box.h"
#include "menus/newmenu.h"
#include "misc/scoped_value.h"
#include "multi/multi.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "render/palette_flash.h"
#include "sound/songs.h"
#include "world/player_death.h"
#include "world/reactor.h"

namespace {

constexpr char BACKGROUND_PICTURE[] = "MENU.PCX";
constexpr fix SCREEN_PATIENCE = 300.0_fix;

// A callback that closes its menu when nobody has answered for that long.
newmenu_callback game_over_box_timeout() {
    // The time runs from the making of the callback, not from the first call, so make it just
    // before its menu opens.
    return [opened_at = timer_fix_seconds()](std::span<newmenu_item>, int& key, int) {
        if (timer_fix_seconds() - opened_at > SCREEN_PATIENCE)
            key = MENU_CLOSED;
    };
}

// At difficulty 2, shields of 80 give 80 * 3 * 10 = 2400 and energy of 50 gives 50 * 3 * 5 = 750.
// For skill, 5390 points give 5390 * 1 / 200 = 26, then 2600: dividing first keeps it to whole
// hundreds. Difficulties 0 and 1 earn no skill bonus.
level_bonuses earned_bonuses() {
    const player& me = local_player();
    const int level_points = me.score - me.score_at_level_start;
    return {.shields = fix_to_int(me.shields) * (Difficulty_level + 1) * 10,
            .energy = fix_to_int(me.energy) * (Difficulty_level + 1) * 5,
            .skill = level_points * std::max(Difficulty_level - 1, 0) / 200 * 100};
}

void offer_high_score() {
    // Only mission number 0 enters the high scores.
    if (Current_mission_num == 0)
        high_scores_add_player(false);
}

void announce_secret_exit() {
    std::array blank{menu_label(" ")};
    newmenu_run_with_background(nullptr, game_text(TXT_SECRET_EXIT), blank, {}, 0,
                                BACKGROUND_PICTURE);
}

void announce_death_in_mine() {
    gr_palette_fade_out(gr_game_palette, FADE_STEPS);
    screen_mode_select(SCREEN_MENU);
    pcx_read_bitmap("STARS.PCX", gr_current_screen.canvas.bitmap, nullptr);
    const ScopedValue no_frames_run(Function_mode, FMODE_MENU);
    menu_notice(nullptr, game_text(TXT_DIED_IN_MINE));
}

void show_ending() {
    Function_mode = FMODE_MENU;
    if (demo_is_recording() || Demo_state == DEMO_STATE_SUSPENDED)
        newdemo_finish_recording();
    songs_play(SONG_ENDGAME, false);
    briefing_run_ending();
}

// A secret level lies between its parent and the level after that.
int level_after(int level, bool secret) {
    // Secret levels count down from -1, which is entry 0 of the table. If that entry is 10,
    // leaving level -1 leads to 11, though never past the last level.
    if (level < 0)
        return std::min(Secret_level_table[-level - 1] + 1, Last_level);
    const auto parents = std::span(Secret_level_table).first(N_secret_levels);
    const auto parent = std::ranges::find(parents, level);
    if (secret && parent != parents.end())
        return -1 - static_cast<int>(parent - parents.begin());
    return level + 1;
}

bool players_compete() {
    return game_is(GM_MULTI) && !game_is(GM_MULTI_COOP);
}

// The last level's bonuses wait until the story is told. True when the game has ended.
bool score_and_advance(bool secret) {
    // The scores come before the advance because that sets up the next level and refits the
    // player, whose shields and energy the bonuses are counted from.
    if (Current_level_num != Last_level || players_compete()) {
        level_show_scores();
        return level_advance(secret);
    }
    const bool ended = level_advance(secret);
    level_end_bonus_screen(false);
    return ended;
}

void die_with_the_mine() {
    player_lose_ship_in_blast();
    if (!game_is(GM_MULTI))
        announce_death_in_mine();
    const bool ended = score_and_advance(false);
    // When the game goes on, the next level is already set up here, so the new ship is given in
    // that level.
    player_reset_for_new_ship();
    Cockpit_last_drawn_mode = CM_NONE;
    if (ended) {
        // Must come before the jump, which does not return.
        offer_high_score();
        Game_exit_jmp_buf.jump();
    }
}

}  // namespace

void level_end_bonus_screen(bool network_poll) {
    // The bonuses are awarded before the page opens, so they do not depend on how it is closed.
    bonus_page page = bonuses_award(earned_bonuses());
    gr_palette_fade_out(gr_game_palette, FADE_STEPS);
    // A network game keeps polling from this page; otherwise it closes by itself after the
    // timeout.
    const newmenu_callback callback =
        network_poll && game_is(GM_NETWORK) ? bonus_page_network_poll : game_over_box_timeout();
    newmenu_run_with_background(nullptr, page.heading.c_str(), page.lines, callback, 0,
                                BACKGROUND_PICTURE);
}

void level_finished(bool secret) {
    player& me = local_player();
    // Added before the scores are shown and the next level begins.
    me.hostages_rescued += me.hostages_on_board;
    if (secret && !game_is(GM_MULTI))
        announce_secret_exit();
    // Set before the advance, in which the players exchange how the level ended.
    if (game_is(GM_NETWORK))
        me.connect_state = secret ? CONNECT_SECRET_EXIT : CONNECT_FINISHED;
    Cockpit_last_drawn_mode = CM_NONE;

    const bool competed = players_compete();  // the ending leaves no game mode
    if (!score_and_advance(secret))
        return;
    if (!competed)
        offer_high_score();
    Game_exit_jmp_buf.jump();
}

// True when the game has ended, false when another level was started. If the exchange between
// players reports a failure, no level is started and the result only tells whether this was the
// last.
bool level_advance(bool secret) {
    Control_center_destroyed = false;
    // Read first, because the steps below may change the level number.
    const bool was_last = Current_level_num == Last_level;
    if (game_is(GM_MULTI) && multi_end_level_exchange(secret) != 0)
        return was_last;
    if (was_last) {
        show_ending();
        return true;
    }
    Next_level_num = level_after(Current_level_num, secret);
    level_start_with_briefing(Next_level_num);
    return false;
}

void player_died() {
    palette_flash_clear();
    gr_palette_load(gr_game_palette);
    player_death_stop();

    if (game_is(GM_MULTI))
        multi_grant_all_keys();
    else if (--local_player().lives == 0)
        game_over();

    // With the mine gone there is nothing to come back to, so the player goes on to the next level
    // instead of respawning.
    if (Control_center_destroyed)
        return die_with_the_mine();
    player_reset_for_new_ship();
    player_start_in_level(true);
}

void game_over() {
    newmenu_message_box_cb(game_text(TXT_GAME_OVER), game_over_box_timeout(), {game_text(TXT_OK)},
                           "%s", "");
    offer_high_score();
    game_leave();
}
