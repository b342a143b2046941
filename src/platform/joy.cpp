/*
 * Folds the attached joysticks or game controller into one set of buttons and axes. Both poll
 * functions read the device layer, build a button mask, scale the axes and end in
 * joy_update_buttons, which compares the mask with the previous state to get press counts and held
 * times. The query functions read that shared state, and reading a count or a time resets it. A
 * poll that finds no device changes nothing.
 */
#include "platform/joy.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/buttons.h"
#include "platform/device.h"
#include "platform/timer.h"

namespace {

constexpr int DEVICE_AXIS_MAX = 32767;
// A trigger counts as pressed above 10922, a third of its travel.
constexpr int TRIGGER_THRESHOLD = DEVICE_AXIS_MAX / 3;

// The control types number their buttons differently, so one physical button can stand for two.
constexpr std::array<uint32_t, 12> joy_button_bits_table = {
    0x42, 0x24, 0x88, 0x210, 0x20, 0x400, 0x800, 0x2000, 0x4000, 0x8000, 0x20000, 0x40000};
constexpr int BUTTONS_WITHOUT_HAT = 4;

button_table<NUM_JOY_BUTTONS> Buttons;
joy_axes Axes;
int Axes_present = 0;
joy_calibration Calibration;
// Empty until the first update, so that the first interval is zero and not the time since the
// clock began.
std::optional<fix> Last_poll_time;

// Bit 0 stays unused: button 0 is 0x2 and button 19 is 0x100000. The table's 0x42 therefore
// presses buttons 0 and 5.
constexpr uint32_t button_bit(int button) {
    return 2U << button;
}

constexpr uint32_t button_if(bool pressed, int button) {
    return pressed ? button_bit(button) : 0;
}

joy_axes scaled(const std::array<int16_t, NUM_JOY_AXES>& readings) {
    joy_axes axes;
    // The product is formed in int before the division, which truncates toward zero: 16384 gives
    // 63, and -32768 still gives -127.
    std::ranges::transform(readings, axes.begin(),
                           [](int reading) { return reading * JOY_AXIS_MAX / DEVICE_AXIS_MAX; });
    return axes;
}

uint32_t hat_buttons(const device_hat& hat) {
    return button_if(hat.left, 7) | button_if(hat.down, 11) | button_if(hat.right, 15) |
           button_if(hat.up, 19);
}

// For the control type that reads its hat from the fourth axis.
int hat_axis(const device_hat& hat) {
    // The order settles diagonals: left with up gives 90, as left alone does. A centred hat gives
    // 127.
    if (hat.left)
        return 90;
    if (hat.right)
        return 30;
    if (hat.up)
        return 20;
    return hat.down ? 60 : JOY_AXIS_MAX;
}

uint32_t first_buttons(const device_joystick& stick, size_t count) {
    uint32_t mask = 0;
    for (size_t button = 0; button < count; ++button) {
        if (stick.buttons[button])
            mask |= joy_button_bits_table[button];
    }
    return mask;
}

void poll_stick_with_hat(const device_joystick& stick, const device_hat& hat) {
    joy_axes axes = scaled(stick.axes);
    axes.back() = hat_axis(hat);
    // The hat uses bits 8, 12, 16 and 20, which no table entry contains, so the two masks never
    // collide.
    const uint32_t mask = hat_buttons(hat) | first_buttons(stick, joy_button_bits_table.size());
    joy_update_buttons(mask, axes, JOY_ALL_AXES);
}

void poll_two_sticks(const device_joystick& first, const device_joystick& second) {
    // Only the first stick's button 0 goes through the table, and so presses buttons 0 and 5. The
    // other three stand for one button each.
    const uint32_t mask = first_buttons(first, 1) | button_if(first.buttons[1], 1) |
                          button_if(second.buttons[0], 2) | button_if(second.buttons[1], 3);
    joy_update_buttons(mask, scaled({first.axes[0], first.axes[1], second.axes[0], second.axes[1]}),
                       JOY_ALL_AXES);
}

}  // namespace

bool joy_reset_axes() {
    Calibration.min.fill(-JOY_AXIS_MAX);
    Calibration.center.fill(0);
    Calibration.max.fill(JOY_AXIS_MAX);
    Axes.fill(0);
    return true;
}

int joy_read_axes(joy_axes& axes) {
    axes = Axes;
    return Axes_present;
}

joy_calibration joy_read_calibration() {
    return Calibration;
}

void joy_clear_buttons() {
    Buttons.clear();
}

bool joy_button_is_down(int button) {
    return Buttons[button].down;
}

int joy_press_count(int button) {
    return Buttons[button].take_press_count();
}

fix joy_held_time(int button) {
    return std::exchange(Buttons[button].held_time, 0);
}

void plat_poll_joysticks() {
    const std::vector<device_joystick> sticks = device_read_joysticks();
    if (sticks.empty())
        return;
    const device_joystick& first = sticks.front();
    if (first.hat)
        poll_stick_with_hat(first, *first.hat);
    else if (sticks.size() > 1)
        poll_two_sticks(first, sticks[1]);
    else
        joy_update_buttons(first_buttons(first, BUTTONS_WITHOUT_HAT), scaled(first.axes),
                           JOY_ALL_AXES);
}

void plat_poll_controller() {
    const std::optional<device_controller> controller = device_read_controller();
    if (!controller)
        return;
    const uint32_t mask = button_if(controller->left_trigger > TRIGGER_THRESHOLD, 4) |
                          button_if(controller->right_trigger > TRIGGER_THRESHOLD, 5) |
                          button_if(controller->left_shoulder, 6) |
                          button_if(controller->right_shoulder, 8) | button_if(controller->a, 10) |
                          button_if(controller->b, 14) | button_if(controller->x, 16) |
                          button_if(controller->y, 18) | hat_buttons(controller->pad);
    joy_update_buttons(mask, scaled(controller->axes), JOY_ALL_AXES);
}

void joy_update_buttons(uint32_t mask, const joy_axes& axes, int axis_mask) {
    const fix now = timer_fix_seconds();
    // A clock that steps backwards adds nothing, where a negative interval would shorten the held
    // times.
    const fix elapsed = std::max(now - Last_poll_time.value_or(now), 0);
    Last_poll_time = now;

    for (int number = 0; number < NUM_JOY_BUTTONS; ++number) {
        button_state& button = Buttons[number];
        const bool pressed = mask & button_bit(number);
        // The update that first sees a press counts it but adds no time, and the one that sees the
        // release adds none either. Down at 1.0, 1.1 and 1.2 seconds and up at 1.3 gives one
        // press, held for 0.2 seconds.
        if (pressed && button.down)
            button.held_time += elapsed;
        else if (pressed)
            ++button.press_count;
        button.down = pressed;
    }
    Axes = axes;
    Axes_present = axis_mask;
}
