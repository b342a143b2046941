/*
 * Tracks button presses and measures pointer motion. The event pump fills a button table that the
 * query functions read and mouse_clear_buttons empties, while mouse_button_mask asks the device
 * directly. Motion comes from the device's relative count while the pointer is captured, and
 * otherwise from the change in its position.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/buttons.h"
#include "platform/device.h"
#include "platform/port_config.h"
#include "platform/timer.h"
#include "platform/video.h"

namespace {

// Bindings know more buttons than a mouse can press.
constexpr int NUM_BUTTON_RECORDS = 11;

button_table<NUM_BUTTON_RECORDS> Buttons;
bool Mouse_is_set_up = false;
device_point Last_position;

device_point take_motion() {
    if (device_mouse_is_captured())
        return device_take_mouse_motion();
    // The exchange stores the new position and yields the old one: from (100, 50) to (103, 48) is
    // a motion of (3, -2).
    const device_point from = std::exchange(Last_position, device_mouse_position());
    return {Last_position.x - from.x, Last_position.y - from.y};
}

// The setting can be any number that was typed into the file.
int scaled(int pixels) {
    constexpr float LIMIT = 1e9F;
    const float motion = static_cast<float>(pixels) * plat_config.MouseScalar;
    // Converting a float beyond the range of int is undefined, hence the limit. NaN would pass
    // through the clamp, so it is caught first. Fractions are dropped: 3 pixels at 0.5 give 1.
    return std::isnan(motion) ? 0 : static_cast<int>(std::clamp(motion, -LIMIT, LIMIT));
}

}  // namespace

int mouse_setup() {
    Mouse_is_set_up = true;
    return NUM_MOUSE_BUTTONS;
}

void mouse_clear_buttons() {
    if (Mouse_is_set_up)
        Buttons.clear();
}

bool mouse_button_is_down(int button) {
    return Buttons[button].down;
}

int mouse_press_count(int button) {
    return Buttons[button].take_press_count();
}

fix mouse_held_time(int button) {
    return Buttons[button].take_held_time(timer_fix_seconds());
}

int mouse_button_mask() {
    // The device numbers the middle button before the right one, so the order is translated here.
    // The right button alone gives mask 2.
    constexpr std::array IN_BUTTON_ORDER = {DEVICE_LEFT, DEVICE_RIGHT, DEVICE_MIDDLE, DEVICE_X1,
                                            DEVICE_X2};
    int mask = 0;
    for (int button = 0; button < NUM_MOUSE_BUTTONS; ++button) {
        if (device_mouse_button_is_down(IN_BUTTON_ORDER[button]))
            mask |= 1 << button;
    }
    return mask;
}

mouse_motion mouse_read_motion() {
    const device_point motion = take_motion();
    return {scaled(motion.x), scaled(motion.y)};
}

void plat_set_mouse_capture(bool on) {
    // Repeating the current state must do nothing, or each call would discard motion or move the
    // pointer to the centre.
    if (on == device_mouse_is_captured())
        return;
    device_capture_mouse(on);
    if (on) {
        device_take_mouse_motion();  // what the pointer did in the menus must not turn the ship
    } else {
        const plat_size window = plat_window_size();
        device_warp_mouse({window.w / 2, window.h / 2});
    }
}

void mouse_on_press(int button) {
    button_state& state = Buttons[button];
    ++state.press_count;
    // A second press without a release is counted, but the held time still runs from the first.
    if (!std::exchange(state.down, true))
        state.went_down = timer_fix_seconds();
}

void mouse_on_release(int button) {
    Buttons[button].release(timer_fix_seconds());
}
