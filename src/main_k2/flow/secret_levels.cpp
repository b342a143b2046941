// Secret levels. The level on the other side of the door waits in a saved game.

#include <algorithm>

#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/cheats.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "flow/player.h"
#include "flow/saved_game.h"
#include "hud/automap.h"
#include "hud/messages.h"
#include "misc/text.h"
#include "platform/os/files.h"
#include "render/game_screen.h"
#include "render/palette_flash.h"
#include "weapons/selection.h"
#include "world/effects.h"
#include "world/reactor.h"

namespace {

// A secret level is reached from its parent and from the levels after it. 0 when there is none.
int secret_level_behind(int level) {
    for (int i = 0; i < N_secret_levels; i++) {
        if (Secret_level_table[i] == level)
            return -(i + 1);
        if (Secret_level_table[i] > level)
            return -i;
    }
    return Last_secret_level;
}

bool secret_level_stands() {
    return First_level_visit || os_file_exists(SECRET_LEVEL_FILE);
}

void announce_destroyed_secret_level(int next_level) {
    level_message(
        text_format("Secret level already destroyed.\nAdvancing to level %i.", next_level));
}

void announce_return() {
    level_message(text_format("Returning to level %i", Secret_level_base));
}

void save_secret_level() {
    state_save_game(false, SAVE_SECRET_LEVEL, nullptr);
}

// One file serves every secret level of the mission. Another's state is none of this level's, which
// then has not been visited: the levels behind the doors only ever go on to later secret levels.
bool holds_other_secret_level(int level) {
    const int saved_level = state_read_level(SECRET_LEVEL_FILE);
    return saved_level != 0 && saved_level != level;
}

// False when the file is damaged, and nothing was restored.
bool restore_keeping_ship(const char* file_name) {
    const int primary = Primary_weapon;
    const int secondary = Secondary_weapon;
    if (!state_restore_game(true, RESTORE_KEEPING_SHIP, file_name))
        return false;
    Primary_weapon = primary;
    Secondary_weapon = secondary;
    return true;
}

void skip_destroyed_base() {
    if (Secret_level_base >= Last_level)
        game_end();
    const int next_level = Secret_level_base + 1;
    level_message(text_format("Base level destroyed.\nAdvancing to level %i", next_level));
    level_start_with_briefing(next_level, false);
}

}  // namespace

bool secret_level_destroyed() {
    return secret_level_behind(Current_level_num) == 0 || !secret_level_stands();
}

void secret_level_enter() {
    const int level = secret_level_behind(Current_level_num);
    if (level == 0)
        return;
    Secret_level_base = Current_level_num;
    if (Control_center_destroyed)
        level_end_bonus_screen(false);
    if (!demo_is_playing())
        state_save_game(false, SAVE_BASE_LEVEL, nullptr);
    Next_level_num = level;
    secret_level_start(level, true);
}

void secret_level_start(int level, bool page_in) {
    const int level_after_base = Current_level_num + 1;
    Level_play_time = 0;
    Cockpit_last_drawn_mode = CM_NONE;
    level_start_record(level);
    if (Demo_state == DEMO_STATE_NONE) {
        if (secret_level_stands())
            level_message(game_text(TXT_SECRET_EXIT));
        else
            announce_destroyed_secret_level(level_after_base);
    }

    level_open(level, page_in);
    hud_reset_messages();
    automap_reset_visited();
    player_ships_prune();
    Game_suspended = 0;
    Control_center_destroyed = false;
    screen_mode_select(SCREEN_GAME);
    cockpit_setup();
    palette_flash_clear();

    bool first_visit = First_level_visit;
    if (!first_visit && !demo_is_playing()) {
        if (!os_file_exists(SECRET_LEVEL_FILE))
            return announce_destroyed_secret_level(level_after_base);
        // Damaged, or another level's: the level as it was built.
        first_visit = holds_other_secret_level(level) || !restore_keeping_ship(SECRET_LEVEL_FILE);
    }
    if (first_visit || demo_is_playing()) {
        cheats_effects_off();  // the robots' figures for the level follow the player's difficulty
        level_reset_robots();
    }

    effects_reset();
    player_launch(false);
    if (first_visit)
        robots_set_level_shields();
    cheats_effects_off();
    reactor_init_for_level();
    First_level_visit = false;
}

void secret_level_exit() {
    if (demo_is_playing())
        return;
    if (!Control_center_destroyed)
        save_secret_level();
    if (!os_file_exists(BASE_LEVEL_FILE))
        return skip_destroyed_base();
    announce_return();
    if (!restore_keeping_ship(BASE_LEVEL_FILE))
        skip_destroyed_base();  // a damaged file is as good as none
}

void secret_level_leave_dead() {
    if (!os_file_exists(BASE_LEVEL_FILE)) {
        if (!Control_center_destroyed)
            level_message(game_text(TXT_DIED_IN_MINE));
        skip_destroyed_base();
        player_reset_for_new_ship();
        return;
    }

    announce_return();
    if (!Control_center_destroyed)
        save_secret_level();
    if (!state_restore_game(true, RESTORE_AFTER_DEATH, BASE_LEVEL_FILE)) {
        skip_destroyed_base();  // a damaged file is as good as none
        player_reset_for_new_ship();
        return;
    }
    state_set_secret_return_position();
    // The restored record is from before the death. A ship won since may be the one now flying.
    uint8_t& lives = local_player().lives;
    lives = static_cast<uint8_t>(std::max(lives - 1, 1));
}
