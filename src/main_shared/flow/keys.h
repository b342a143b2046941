// The keys that work while a game runs.
#pragma once

// Reads the controls and handles the queued keys.
void game_process_controls();

// The steps of it that both games share.
constexpr bool key_within(int key, int first, int last) {
    return key >= first && key <= last;
}
// Fills Controls, or empties it while the keys are busy with something else.
void controls_read_unless(bool keys_are_busy);
void rear_view_check();
void automap_control_check();
// True when a joystick or mouse button has been pressed since the last call.
bool death_button_pressed();
// Winding and stepping through a demo with the arrow keys held, and pressed.
void demo_held_keys_handle();
void demo_transport_key_handle(int key);
// A chat line or a macro is being typed.
bool chat_takes_keys();
// The keys that mean the same in both games: chat, macros and demo recording.
void chat_keys_handle(int key);
void demo_recording_toggle();
void weapon_keys_handle(int key);
// True when the key has changed the screen's layout.
bool layout_keys_handle(int key);
