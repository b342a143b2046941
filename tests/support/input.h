// Scripted keys, mouse and joysticks. What is done here reaches the game at its next event pump.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/device.h"
#include "platform/key_codes.h"

namespace test {

void press_key(int code);
void release_key(int code);

// Presses and releases a key between its modifiers: tap_key(KEY_ALTED | KEY_F2). Like real ones,
// the modifier keys are queued too, and the game's queue holds 15 codes.
void tap_key(int code);

// The code that types a character, with KEY_SHIFTED when it needs that.
int key_for_char(char character);

// MOUSE_LEFT and so on.
void press_mouse_button(int button);
void release_mouse_button(int button);
void move_mouse(int dx, int dy);

void post_event(const device_event& event);

// What is plugged in, and its state.
inline std::vector<device_joystick> Joysticks;
inline std::optional<device_controller> Controller;

// Runs at the start of every event pump. An empty function removes the hook.
void on_pump(std::function<void()> hook);
int pumps_run();

}  // namespace test
