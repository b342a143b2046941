/*
 * Turns the read controls and single key codes into changes of view, demo playback, chat, weapon
 * and screen layout. controls_read_unless has to run before rear_view_check and
 * automap_control_check, which work from the Controls it leaves. The automap is merely asked for
 * here, through Automap_requested. The two demo handlers share Demo_vcr_state and the time of the
 * last step.
 */
#include "flow/keys.h"

#include "demo/demo.h"
#include "demo/record.h"
#include "flow/controls.h"
#include "flow/flow_rules.h"
#include "flow/game.h"
#include "flow/game_loop.h"
#include "menus/modal.h"
#include "multi/chat.h"
#include "platform/key.h"
#include "platform/timer.h"
#include "render/game_screen.h"
#include "render/game_view.h"
#include "render/screenshot.h"
#include "weapons/selection.h"
#include "world/reactor.h"

namespace {

// Counted from the press and not renewed by a repeat: an arrow held for 1.5 seconds steps once,
// rests for a second, then steps at every call of demo_held_keys_handle.
constexpr fix DEMO_STEP_REPEAT_DELAY = 1.0_fix;
constexpr int LAST_SECONDS_WITHOUT_MAP = 10;  // of a netgame's countdown

fix Rear_view_press_time = 0;
bool Rear_view_held_long = false;
fix Demo_step_press_time = 0;

void rear_view_begin() {
    Rear_view = true;
    Rear_view_held_long = false;
    Rear_view_press_time = timer_fix_seconds();
    // Other cockpit modes stay as they are, so rear_view_end has a cockpit to put back after
    // CM_REAR_VIEW alone.
    if (Cockpit_mode == CM_FULL_COCKPIT) {
        Cockpit_mode_save = Cockpit_mode;
        cockpit_set_mode(CM_REAR_VIEW);
    }
    newdemo_write_rear_view_on();
}

void rear_view_end() {
    Rear_view = false;
    if (Cockpit_mode == CM_REAR_VIEW) {
        const bool has_way_back = Cockpit_mode_save != CM_REAR_VIEW && Cockpit_mode_save != CM_NONE;
        cockpit_set_mode(has_way_back ? Cockpit_mode_save : CM_FULL_COCKPIT);
        Cockpit_mode_save = CM_NONE;
    }
    newdemo_write_rear_view_off();
}

bool either_down(int key, int other_key) {
    return key_is_down(key) || key_is_down(other_key);
}

void demo_step(demo_vcr_state direction) {
    Demo_step_press_time = timer_fix_seconds();
    Demo_vcr_state = direction;
}

// Drawn once more, without the playback line.
void demo_screenshot() {
    const demo_vcr_state state = Demo_vcr_state;
    Demo_vcr_state = VCR_SCREENSHOT;
    draw_game_view();
    screenshot_save(false);
    Demo_vcr_state = state;
}

}  // namespace

void controls_read_unless(bool keys_are_busy) {
    // Emptied and not just left alone, or the presses of the last reading would act again.
    if (keys_are_busy || demo_is_playing() || chat_takes_keys())
        Controls = {};
    else
        kconfig_read_controls();
}

// A tap switches the view; a longer press shows it for as long as it lasts.
void rear_view_check() {
    // A press acts at once, and its length is judged afterwards. Let go before
    // REAR_VIEW_HOLD_TIME, the view stays until the next press; let go later, the last branch ends
    // it.
    if (Controls.rear_view_presses != 0) {
        if (Rear_view)
            rear_view_end();
        else
            rear_view_begin();
    } else if (Controls.rear_view_held) {
        if (timer_fix_seconds() - Rear_view_press_time > REAR_VIEW_HOLD_TIME)
            Rear_view_held_long = true;
    } else if (Rear_view_held_long && Rear_view && !demo_is_playing()) {
        rear_view_end();
    }
}

void automap_control_check() {
    const bool too_late = game_is(GM_MULTI) && Control_center_destroyed &&
                          Reactor_seconds_left < LAST_SECONDS_WITHOUT_MAP;
    if (Controls.automap_presses != 0 && !too_late)
        Automap_requested = true;
}

bool death_button_pressed() {
    // Both are asked before the results are joined: a short-circuit would leave a mouse click to
    // count at the next call.
    const bool joystick = menu_joystick_clicked();
    const bool mouse = menu_mouse_clicked();
    return joystick || mouse;
}

void demo_held_keys_handle() {
    const bool winding = either_down(KEY_LSHIFT, KEY_RSHIFT);
    // Ctrl with an arrow jumps to an end of the demo in demo_transport_key_handle, so it must not
    // step as well.
    const bool stepping = !either_down(KEY_LCTRL, KEY_RCTRL) &&
                          timer_fix_seconds() - Demo_step_press_time >= DEMO_STEP_REPEAT_DELAY;
    const bool forward = key_is_down(KEY_RIGHT);
    const bool arrow_held = forward || key_is_down(KEY_LEFT);

    // Winding lasts as long as Shift and the arrow are held, then falls back to play. A pause is
    // left as it is.
    if (arrow_held && winding)
        Demo_vcr_state = forward ? VCR_FAST_FORWARD : VCR_REWIND;
    else if (arrow_held && stepping)
        Demo_vcr_state = forward ? VCR_STEP_FORWARD : VCR_STEP_BACK;
    else if (Demo_vcr_state == VCR_FAST_FORWARD || Demo_vcr_state == VCR_REWIND)
        Demo_vcr_state = VCR_PLAY;
}

void demo_transport_key_handle(int key) {
    switch (key) {
    case KEY_UP:
        Demo_vcr_state = VCR_PLAY;
        break;
    case KEY_DOWN:
        Demo_vcr_state = VCR_PAUSE;
        break;
    case KEY_LEFT:
        demo_step(VCR_STEP_BACK);
        break;
    case KEY_RIGHT:
        demo_step(VCR_STEP_FORWARD);
        break;
    case KEY_CTRLED | KEY_LEFT:
        newdemo_seek_start();
        break;
    case KEY_CTRLED | KEY_RIGHT:
        newdemo_seek_end();
        break;
    case KEY_PRINT_SCREEN:
        demo_screenshot();
        break;
    }
}

bool chat_takes_keys() {
    return game_is(GM_MULTI) && (Chat_typing || multi_defining_message != 0);
}

void chat_keys_handle(int key) {
    // F9 alone sends its macro, Shift+F9 begins to define it. Other modifiers stay in plain, so
    // Ctrl+F9 does neither.
    const int plain = key & ~KEY_SHIFTED;
    const bool is_macro_key =
        plain == KEY_F9 || plain == KEY_F10 || plain == KEY_F11 || plain == KEY_F12;
    if (key == KEY_F8)
        multi_begin_chat_input();
    else if (is_macro_key && key == plain)
        multi_send_chat_macro(key);
    else if (is_macro_key)
        multi_begin_macro_definition(key);
}

void demo_recording_toggle() {
    if (demo_is_recording())
        newdemo_finish_recording();
    else if (Demo_state == DEMO_STATE_NONE)
        newdemo_begin_recording();
}

void weapon_keys_handle(int key) {
    // Relies on consecutive key codes with 0 behind 9: KEY_6 gives slot 0 and KEY_0 gives slot 4.
    if (key_within(key, KEY_1, KEY_5))
        weapon_select_by_key(key - KEY_1, CLASS_PRIMARY);
    else if (key_within(key, KEY_6, KEY_0))
        weapon_select_by_key(key - KEY_6, CLASS_SECONDARY);
}

bool layout_keys_handle(int key) {
    if ((key & ~KEY_SHIFTED) == KEY_MINUS)
        reduce_game_window();
    else if ((key & ~KEY_SHIFTED) == KEY_EQUAL)
        enlarge_game_window();
    else if (key == KEY_F3)
        switch_cockpit_mode();
    else
        return false;
    return true;
}
