/*
 * Keeps a queue of input events beside the held state of keys, buttons and mouse. The test's
 * functions change that state at once and queue key and button events, which device_next_event
 * hands out one by one; the other device functions read or change the state directly. Mouse
 * movement is not queued, so the game sees it only by asking for the position or the motion.
 */
#include "support/input.h"

#include <array>
#include <deque>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/key.h"
#include "platform/mouse.h"
#include "platform/translate.h"
#include "support/hook.h"

namespace {

constexpr int NUM_SCANCODES = 256;
constexpr std::array DEVICE_BUTTONS = {DEVICE_LEFT, DEVICE_RIGHT, DEVICE_MIDDLE, DEVICE_X1,
                                       DEVICE_X2};
constexpr std::array<std::pair<int, int>, 3> MODIFIERS = {
    {{KEY_SHIFTED, KEY_LSHIFT}, {KEY_ALTED, KEY_LALT}, {KEY_CTRLED, KEY_LCTRL}}};

std::deque<device_event> Events;
std::set<int> Keys_down;
std::set<int> Mouse_buttons_down;
device_point Mouse_position;
device_point Mouse_motion;
bool Mouse_is_captured = false;

test::Hook<> Pump_hook;
bool Pump_is_running = false;
int Pumps_run = 0;

// Inverts the platform's table by search; the lowest matching scancode wins, and a code without
// one throws.
int scancode_of(int code) {
    for (int scancode = 0; scancode < NUM_SCANCODES; ++scancode) {
        if (key_code_of_scancode(scancode) == code)
            return scancode;
    }
    throw std::invalid_argument("no key has the code " + std::to_string(code));
}

void set_membership(std::set<int>& set, int value, bool member) {
    if (member)
        set.insert(value);
    else
        set.erase(value);
}

void post_key(int code, bool pressed) {
    set_membership(Keys_down, code, pressed);
    // Read after the key set has changed, so pressing Alt reports Alt as held, and releasing it
    // does not unless the other Alt is still down.
    const bool alt_held = Keys_down.contains(KEY_LALT) || Keys_down.contains(KEY_RALT);
    Events.push_back({device_event::KEY, scancode_of(code), pressed, alt_held});
}

void post_modifiers(int code, bool pressed) {
    for (const auto& [bit, key] : MODIFIERS) {
        if (code & bit)
            post_key(key, pressed);
    }
}

void post_mouse_button(int button, bool pressed) {
    // Buttons are indices into DEVICE_BUTTONS; at() throws for one outside 0 to 4.
    set_membership(Mouse_buttons_down, DEVICE_BUTTONS.at(button), pressed);
    Events.push_back({device_event::MOUSE_BUTTON, DEVICE_BUTTONS.at(button), pressed});
}

}  // namespace

namespace test {

void press_key(int code) {
    post_key(code, true);
}

void release_key(int code) {
    post_key(code, false);
}

void tap_key(int code) {
    // KEY_ALTED | KEY_F2 becomes left Alt down, F2 down, F2 up, left Alt up. The mask takes the
    // modifier bits off the key itself.
    post_modifiers(code, true);
    press_key(code & KEY_CODE_MASK);
    release_key(code & KEY_CODE_MASK);
    post_modifiers(code, false);
}

int key_for_char(char character) {
    if (character == '\n')
        return KEY_ENTER;
    // Searches upward, so the lowest code that types the character wins.
    for (int code = 0; code < KEY_SHIFTED + NUM_KEY_CODES; ++code) {
        if (key_code_to_char(code) == character)
            return code;
    }
    throw std::invalid_argument(std::string("no key types ") + character);
}

void press_mouse_button(int button) {
    post_mouse_button(button, true);
}

void release_mouse_button(int button) {
    post_mouse_button(button, false);
}

void move_mouse(int dx, int dy) {
    Mouse_position = {Mouse_position.x + dx, Mouse_position.y + dy};
    // Position and motion are kept apart: taking the motion zeroes it but leaves the position, and
    // a warp moves the position without adding motion.
    Mouse_motion = {Mouse_motion.x + dx, Mouse_motion.y + dy};
}

void post_event(const device_event& event) {
    Events.push_back(event);
}

void on_pump(std::function<void()> hook) {
    Pump_hook.set(std::move(hook));
}

int pumps_run() {
    return Pumps_run;
}

}  // namespace test

// A pump asks until there is no event left, so the request after that begins the next pump.
std::optional<device_event> device_next_event() {
    // The hook runs before the queue is examined, so events it posts are delivered in this same
    // pump.
    if (!Pump_is_running) {
        ++Pumps_run;
        Pump_hook.run();
    }
    // With two events queued, two requests return them and the third returns nothing and clears
    // the flag; the fourth counts as a new pump.
    Pump_is_running = !Events.empty();
    if (Events.empty())
        return std::nullopt;
    const device_event event = Events.front();
    Events.pop_front();
    return event;
}

void device_drop_mouse_button_events() {
    // Only queued events go; a button that is held still reads as down.
    std::erase_if(Events,
                  [](const auto& event) { return event.kind == device_event::MOUSE_BUTTON; });
}

bool device_mouse_button_is_down(device_mouse_button button) {
    return Mouse_buttons_down.contains(button);
}

device_point device_mouse_position() {
    return Mouse_position;
}

device_point device_take_mouse_motion() {
    return std::exchange(Mouse_motion, {});
}

bool device_mouse_is_captured() {
    return Mouse_is_captured;
}

void device_capture_mouse(bool on) {
    Mouse_is_captured = on;
}

void device_warp_mouse(device_point position) {
    Mouse_position = position;
}

std::optional<device_controller> device_read_controller() {
    return test::Controller;
}

std::vector<device_joystick> device_read_joysticks() {
    return test::Joysticks;
}
