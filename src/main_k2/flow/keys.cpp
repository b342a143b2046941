/*
 * Turns the held controls and the queued key presses of a frame into actions.
 * game_process_controls reads the controls and fires while the ship is alive and the level is not
 * ending, then gives the keys one by one to route_key. Marker and chat input take keys before
 * anything else. After them, a playing demo has its own small set of keys, while in a live game a
 * key passes through the cheat, system and game handlers in turn.
 */
#include "flow/keys.h"

#include "data/game_text.h"
#include "data/ids.h"
#include "data/sound_numbers.h"
#include "demo/demo.h"
#include "flow/cheats.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "flow/saved_game.h"
#include "hud/messages.h"
#include "menus/controls_menu.h"
#include "misc/rand.h"
#include "multi/chat.h"
#include "multi/flags_and_orbs.h"
#include "multi/kills.h"
#include "multi/netgame.h"
#include "multi/network.h"
#include "multi/senders.h"
#include "platform/key.h"
#include "render/game_screen.h"
#include "render/game_view.h"
#include "render/palette_flash.h"
#include "render/screenshot.h"
#include "robots/guide.h"
#include "sound/digi.h"
#include "sound/songs.h"
#include "weapons/firing.h"
#include "weapons/powerup.h"
#include "weapons/selection.h"
#include "world/markers.h"
#include "world/player_death.h"

namespace {

constexpr int MINES_PER_PACK = 4;

// Set a frame after the ship has exploded: what was pressed until then is no answer.
bool Death_input_armed = false;

// On the first frame after the explosion the inputs are flushed and the answer is armed; a button
// counts from the second frame on. The flush after an accepted press keeps that press from also
// acting in the next ship.
void death_buttons_handle() {
    if (!Player_exploded) {
        Death_input_armed = false;
        return;
    }
    if (Death_input_armed && death_button_pressed())
        Death_sequence_aborted = true;
    if (!Death_input_armed || Death_sequence_aborted)
        game_flush_inputs();
    Death_input_armed = true;
}

bool is_function_or_modifier_key(int key) {
    // The mask strips Shift, Ctrl and Alt, so Alt-F2 is judged as F2.
    switch (const int code = key & KEY_CODE_MASK) {
    case KEY_F11:
    case KEY_F12:
    case KEY_LCTRL:
    case KEY_RCTRL:
    case KEY_LSHIFT:
    case KEY_RSHIFT:
    case KEY_LALT:
    case KEY_RALT:
        return true;
    default:
        return key_within(code, KEY_F1, KEY_F10);
    }
}

// Any key asks for the next ship, but for those that have a job of their own.
void death_keys_handle(int key) {
    if (Player_exploded && !is_function_or_modifier_key(key))
        Death_sequence_aborted = true;

    // Comes after the general rule because it can overturn it: Alt-1 is no function key and has
    // just set the flag, but it is cleared again so that the key can admit a player instead.
    // Escape also works earlier, while the ship is still blowing up.
    switch (key) {
    case KEY_ESC:
        if (ConsoleObject->flags & OF_BLOWING_UP)
            Death_sequence_aborted = true;
        break;
    case KEY_BACKSPACE:
    case KEY_PAUSE:
    case KEY_PRINT_SCREEN:
    case KEY_ALTED | KEY_1:
    case KEY_ALTED | KEY_2:
        Death_sequence_aborted = false;
        break;
    }
    if (Death_sequence_aborted)
        game_flush_inputs();
}

bool guided_missile_fills_view() {
    return Guided_in_main_view && local_guided_missile();
}

// True when the key has changed the screen's layout.
bool view_keys_handle(int key) {
    // While a guided missile fills the view, F3 does not reach the layout keys.
    return (key != KEY_F3 || !guided_missile_fills_view()) && layout_keys_handle(key);
}

void cycle_kill_list(int game_mode) {
    // The count is the last mode allowed plus one, so the list wraps to 0 after KILL_LIST_TEAMS in
    // a team game and after KILL_LIST_EFFICIENCY otherwise. The mode is passed in because a demo
    // goes by the recorded game's.
    const int modes = (game_mode & GM_TEAM ? KILL_LIST_TEAMS : KILL_LIST_EFFICIENCY) + 1;
    multi_kill_list_mode = static_cast<kill_list_mode>((multi_kill_list_mode + 1) % modes);
}

void demo_keys_handle(int key) {
    switch (key) {
    case KEY_ESC:
        Function_mode = FMODE_MENU;
        break;
    case KEY_F2:
        Options_requested = true;
        break;
    case KEY_F7:
        cycle_kill_list(Demo_game_mode);
        break;
    case KEY_PAUSE:
        pause_screen_run();
        break;
    default:
        view_keys_handle(key);
        demo_transport_key_handle(key);
    }
}

bool may_save_or_restore() {
    return !Player_is_dead && (!game_is(GM_MULTI) || game_is(GM_MULTI_COOP));
}

// The menu has the plain palette, but the flash goes into the file.
void save_game() {
    // Copied before the pause begins, since the pause takes the flash away.
    const palette_flash flash = Palette_flash;
    const PaletteFlashPause plain_colors;
    Palette_flash = flash;
    state_save_game(false, SAVE_ORDINARY, nullptr);
}

void restore_game() {
    palette_flash_suspend();
    state_restore_game(true, RESTORE_ORDINARY, nullptr);
    if (Pause_active)
        pause_screen_run();  // ends the pause
}

// In a paused game the first Escape ends the pause; it takes another to leave for the menu.
void escape() {
    if (Pause_active)
        Pause_active = false;
    else
        Function_mode = FMODE_MENU;
}

// The keys that open a screen of their own.
void screen_keys_handle(int key) {
    switch (key) {
    case KEY_F1:
        game_show_help();
        break;
    case KEY_F2:
        game_show_options();
        break;
    case KEY_PAUSE:
        pause_screen_run();
        break;
    case KEY_SHIFTED | KEY_F4:
        buddy_command_menu();
        break;
    case KEY_ALTED | KEY_SHIFTED | KEY_F4:
        buddy_rename();
        break;
    case KEY_SHIFTED | KEY_F7:
        palette_flash_save();
        joystick_calibration_notice();
        palette_flash_restore();
        break;
    case KEY_ALTED | KEY_F2:
        if (may_save_or_restore())
            save_game();
        break;
    case KEY_ALTED | KEY_F3:
        if (may_save_or_restore())
            restore_game();
        break;
    }
}

void switch_keys_handle(int key) {
    switch (key) {
    case KEY_ESC:
        if (!Player_is_dead)
            escape();
        break;
    case KEY_SHIFTED | KEY_ESC:
        Function_mode = FMODE_EXIT;
        break;
    case KEY_F5:
        // During a pause a recording can be stopped but not started.
        if (demo_is_recording() || !Pause_active)
            demo_recording_toggle();
        break;
    case KEY_F7:
        cycle_kill_list(Game_mode);
        if (game_is(GM_MULTI))
            multi_sort_players();
        break;
    case KEY_PRINT_SCREEN:
        screenshot_save(false);
        break;
    case KEY_ALTED | KEY_MINUS:
        songs_prev();
        break;
    case KEY_ALTED | KEY_EQUAL:
        songs_next();
        break;
    case KEY_ALTED | KEY_F4:
        Player_names_shown = !Player_names_shown;
        break;
    }
}

// The team is 1 or 2, or 0 in a game without teams.
void admit_waiting_player(int team) {
    // Refused unless someone is waiting in a restricted game and the key suits the game: F6 gives
    // team 0 and works without teams, Alt-1 and Alt-2 work with them.
    if (!Netgame.restricted || !Admission_pending || game_is(GM_TEAM) != (team != 0))
        return;
    Admission_granted = true;
    if (team != 0)
        RefuseTeam = team;
    hud_post_message("Player accepted!");
}

void command_guide_bot(int key) {
    if (!Escort_hot_keys)
        return;
    if (game_is(GM_MULTI))
        hud_post_message("No Daruv-Ade in Multiplayer!");
    else
        buddy_set_goal_by_key(key);
}

void drop_secondary_weapon() {
    player& me = local_player();
    // A reference, so the subtraction below goes straight into the player's record.
    uint16_t& ammo = me.secondary_ammo[Secondary_weapon];
    const int powerup = Secondary_weapon_powerups[Secondary_weapon];
    // Mines leave in packs of four: with 3 left the drop is refused, with 4 it empties the slot.
    // This check also keeps the unsigned count from wrapping below zero.
    const int amount = powerup == POW_PROXIMITY || powerup == POW_SMART_MINE ? MINES_PER_PACK : 1;
    if (ammo < amount) {
        hud_post_message(ammo == 0 ? "No secondary weapon to drop!"
                                   : "You need at least 4 to drop!");
        return;
    }

    // The same seed is used here and sent to the other players, so that they can work out the same
    // throw.
    const int seed = rand_next();
    const int objnum = powerup_eject(*ConsoleObject, powerup, seed);
    // No ammunition has been taken yet, so a failed drop costs nothing.
    if (objnum == -1)
        return;
    hud_post_message("%s dropped!", game_text(TXT_SECONDARY_NAMES + Secondary_weapon));
    digi_play_sound_2d(SOUND_ITEM_DROPPED, F1_0);
    if (game_is(GM_MULTI))
        multi_send_weapon_drop(objnum, seed);

    ammo -= amount;
    if (ammo == 0) {
        // An empty weapon is no longer owned, and its bit goes before another is selected: weapon
        // 2 clears the bit 4.
        me.secondaries_owned &= ~(1 << Secondary_weapon);
        weapon_autoselect(CLASS_SECONDARY);
    }
}

void route_key(int key) {
    if (Marker_input_active)
        return automap_marker_key(key);
    if (chat_takes_keys())
        return multi_chat_input_key(key);

    // Does not return, so a dead pilot's key still reaches the handlers below, for a screenshot or
    // the menu of options.
    if (Player_is_dead)
        death_keys_handle(key);
    if (demo_is_playing())
        return demo_keys_handle(key);
    // The three handlers see the same key, whatever the ones before made of it; the result of
    // system_keys_handle is not used here.
    cheat_keys_handle(key);
    system_keys_handle(key);
    game_keys_handle(key);
}

}  // namespace

void game_process_controls() {
    Last_fired_weapon = -1;
    if (!Endlevel_sequence && !Player_is_dead) {
        controls_read_unless(Marker_input_active);
        rear_view_check();
        automap_control_check();
        game_fire_weapons();
    }
    death_buttons_handle();
    if (demo_is_playing())
        demo_held_keys_handle();
    // A key of 0 ends the loop. Keys are routed one at a time, so one that opens the marker input
    // already sends the next key of the same frame there.
    while (const int key = key_next())
        route_key(key);
}

// The result tells whether the screen's layout changed, not whether the key was used: opening a
// menu by F1 does not make it true.
bool system_keys_handle(int key) {
    if (!Player_is_dead && key_within(key, KEY_SHIFTED | KEY_F1, KEY_SHIFTED | KEY_F2)) {
        // Shift-F1 gives window 0 and Shift-F2 window 1.
        cockpit_window_cycle(key - (KEY_SHIFTED | KEY_F1));
        return true;
    }
    screen_keys_handle(key);
    switch_keys_handle(key);
    chat_keys_handle(key);
    return view_keys_handle(key);
}

void game_keys_handle(int key) {
    weapon_keys_handle(key);
    // Takes the number row from 1 to 0 as one unbroken range of key codes.
    if (key_within(key, KEY_SHIFTED | KEY_1, KEY_SHIFTED | KEY_0))
        return command_guide_bot(key);

    switch (key) {
    case KEY_F4:
        if (!Marker_input_active)
            automap_begin_marker();
        break;
    case KEY_F6:
        admit_waiting_player(0);
        break;
    case KEY_ALTED | KEY_1:
        admit_waiting_player(1);
        break;
    case KEY_ALTED | KEY_2:
        admit_waiting_player(2);
        break;
    case KEY_SHIFTED | KEY_F5:
        weapon_drop_current();
        break;
    case KEY_SHIFTED | KEY_F6:
        drop_secondary_weapon();
        break;
    case KEY_ALTED | KEY_0:
        multi_drop_flag_or_orb();
        break;
    }
}
