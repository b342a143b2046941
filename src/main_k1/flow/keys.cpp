/*
 * Turns the keys and controls of a frame into actions. Steering and weapons are read first, and
 * only while the player is alive and not in the flight out; then queued keys are handed on one at
 * a time. The state decides who gets a key: the flight out comes first, then death, a demo, and
 * last the ordinary game. The pause runs its own loop and gives back the key that ended it, which
 * some callers then act on.
 */
#include "flow/keys.h"

#include "2d/palette.h"
#include "data/game_text.h"
#include "demo/demo.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/endlevel.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/saved_game.h"
#include "hud/boxed_note.h"
#include "hud/gauges.h"
#include "hud/messages.h"
#include "misc/scoped_value.h"
#include "multi/chat.h"
#include "multi/kills.h"
#include "platform/key.h"
#include "platform/platform.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "render/game_screen.h"
#include "render/palette_flash.h"
#include "render/screenshot.h"
#include "sound/digi.h"
#include "weapons/firing.h"
#include "weapons/selection.h"
#include "world/player_death.h"

namespace {

constexpr fix FLARE_DELAY = 0.25_fix;
constexpr fix LONGEST_FLARE_WAIT = 1.0_fix;  // a time further ahead is of an earlier game

// Set a frame after the ship has exploded: what was pressed until then is no answer.
bool Death_keys_armed = false;

void fire_flare() {
    // With the next flare due at 100.25, a press at 100.1 does nothing. If the clock stands at 5
    // instead, the wait of 95.25 is taken for a leftover and the flare goes off.
    if (Game_clock < Next_flare_fire_time && Next_flare_fire_time - Game_clock < LONGEST_FLARE_WAIT)
        return;
    Laser_fire_flare(*ConsoleObject);
    Next_flare_fire_time = Game_clock + FLARE_DELAY;
}

void drop_bomb() {
    // The bomb goes through the ordinary secondary fire, so the weapon is switched for this one
    // shot; the player's own choice returns at the end of the scope.
    const ScopedValue selection(Secondary_weapon, PROXIMITY_INDEX);
    player_fire_secondary();
}

void fire_launchers() {
    // Several presses in one frame still give one flare, whereas each press of the bomb control
    // below drops a bomb.
    if (Controls.flare_presses != 0)
        fire_flare();
    secondary_fire_accumulate();
    // One shot a frame: a count of 3 is spread over three frames.
    if (Secondary_fire_count > 0) {
        player_fire_secondary();
        Secondary_fire_count--;
    }
    for (int i = 0; i < Controls.bomb_presses; i++)
        drop_bomb();
}

bool any_key_pressed() {
    for (int code = 0; code <= KEY_CODE_MASK; code++) {
        if (key_press_count(code) > 0)
            return true;
    }
    return false;
}

void wait_for_next_ship() {
    // In the first frame after the explosion this is still false, so keys held from the fight are
    // thrown away rather than ending the wait.
    if (!Death_keys_armed)
        return game_flush_inputs();
    if (key_press_count(KEY_PRINT_SCREEN) > 0)
        screenshot_save(false);
    if (death_button_pressed() || any_key_pressed()) {
        Death_sequence_aborted = true;
        game_flush_inputs();
    }
}

// Takes the mode as a parameter because a demo goes by the mode it was recorded in. Without teams
// the list only switches between hidden and kills.
void cycle_kill_list(int game_mode) {
    if (multi_kill_list_mode == KILL_LIST_HIDDEN)
        multi_kill_list_mode = KILL_LIST_KILLS;
    else if (multi_kill_list_mode == KILL_LIST_KILLS && (game_mode & GM_TEAM))
        multi_kill_list_mode = KILL_LIST_TEAMS;
    else
        multi_kill_list_mode = KILL_LIST_HIDDEN;
}

// The keys that work both in a game and in a demo of one.
void view_keys_handle(int key) {
    if (key == KEY_ESC)
        Function_mode = FMODE_MENU;
    else if (key == KEY_F2)
        Options_requested = true;
    else if (key == KEY_F7)
        cycle_kill_list(demo_is_playing() ? Demo_game_mode : Game_mode);
    else if (key == KEY_PAUSE)
        pause_screen_run(!demo_is_playing());
    else
        layout_keys_handle(key);
}

void game_keys_handle(int key) {
    switch (key) {
    case KEY_SHIFTED | KEY_ESC:
        Function_mode = FMODE_EXIT;
        break;
    case KEY_F1:
        game_show_help();
        break;
    case KEY_F5:
        demo_recording_toggle();
        break;
    case KEY_F6:
        Show_reticle_name = !Show_reticle_name;
        break;
    case KEY_PRINT_SCREEN:
        screenshot_save(false);
        break;
    case KEY_ALTED | KEY_F2:
        state_save_game(false);
        break;
    case KEY_ALTED | KEY_F3:
        state_restore_game(true);
        break;
    // All three see the same key. Modifiers are part of the code, so Alt-F2 saves above while
    // plain F2 gets through to open the options.
    default:
        weapon_keys_handle(key);
        chat_keys_handle(key);
        view_keys_handle(key);
    }
}

void endlevel_keys_handle(int key) {
    if (key == KEY_PRINT_SCREEN)
        screenshot_save(false);
    // The key that ended the pause takes its place, so Esc there ends the pause and the flight
    // together.
    if (key == KEY_PAUSE)
        key = pause_screen_run(false);
    if (key == KEY_ESC) {
        endlevel_finish();
        Cockpit_last_drawn_mode = CM_NONE;
    }
}

void death_keys_handle(int key) {
    if (key == KEY_PRINT_SCREEN)
        screenshot_save(false);
    if (key == KEY_PAUSE) {
        key = pause_screen_run(false);
        // Pausing must not cut the death short. This has to stand before the test for Esc, which
        // may set the flag again.
        Death_sequence_aborted = false;
    }
    if (key == KEY_ESC && (ConsoleObject->flags & OF_BLOWING_UP))
        Death_sequence_aborted = true;
    if (key == KEY_BACKSPACE)
        Death_sequence_aborted = false;
}

// False when it was the last key of this frame.
bool route_key(int key) {
    // Sees the key before the chat can take it, so it also follows what is typed into a message.
    cheat_sequence_destroy_reactor(key);
    if (chat_takes_keys()) {
        multi_chat_input_key(key);
        // The key is spent, but the code below still runs with no key, to reach the return that
        // fits the state.
        key = KEY_NONE;
    }
    cheat_keys_handle(key);
    if (Endlevel_sequence) {
        endlevel_keys_handle(key);
        // The handler may just have changed the state, so the remaining keys stay queued for the
        // next frame.
        return false;
    }

    cheat_sequence_number(key);
    if (Player_is_dead) {
        death_keys_handle(key);
        return false;
    }
    if (demo_is_playing()) {
        view_keys_handle(key);
        demo_transport_key_handle(key);
        return false;
    }
    game_keys_handle(key);
    return true;
}

// Gives the key that ends the pause.
int wait_out_pause() {
    show_boxed_note(game_text(TXT_PAUSE));
    for (;; timer_wait_from_mark(frame_period_us())) {
        timer_set_mark();
        plat_show_frame();
        plat_pump_events();
        const int key = key_wait();
        if (key == KEY_PRINT_SCREEN) {
            screenshot_save(false);
            // Goes through the loop's wait, so the note stays up and the pause goes on.
            continue;
        }
        erase_boxed_note();
        if (key != KEY_F1)
            return key;
        game_show_help();
        // The help was drawn with the note erased, so it must be put back for the pause that
        // continues.
        show_boxed_note(game_text(TXT_PAUSE));
    }
}

}  // namespace

void game_process_controls() {
    Last_fired_weapon = -1;
    if (!Endlevel_sequence && !Player_is_dead) {
        controls_read_unless(false);
        rear_view_check();
        automap_control_check();
        fire_launchers();
    }
    if (Player_exploded)
        wait_for_next_ship();
    // Set after the check, so it lags one frame behind the explosion.
    Death_keys_armed = Player_exploded;

    if (demo_is_playing())
        demo_held_keys_handle();
    while (const int key = key_next()) {
        if (!route_key(key))
            break;
    }
}

int pause_screen_run(bool allow_menu) {
    if (game_is(GM_MULTI)) {
        hud_post_message("%s", game_text(TXT_CANNOT_PAUSE));
        // Callers look for Esc in the result, so this key tells them that nothing was chosen.
        return KEY_PAUSE;
    }

    digi_pause_effects();
    // This and the next object last until the function returns and end their pauses then, on every
    // way out.
    const ClockPause clock_stands;
    const PaletteFlashPause plain_colors;
    game_flush_inputs();
    screen_mode_select(SCREEN_MENU);
    gr_palette_load(gr_game_palette);

    const int key = wait_out_pause();
    if (key == KEY_ESC && allow_menu)
        Function_mode = FMODE_MENU;

    timer_wait_from_mark(frame_period_us());
    // The key that ended the pause must not also act as a control in the game.
    game_flush_inputs();
    digi_resume_effects();
    return key;
}
