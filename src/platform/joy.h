// Joysticks and game controllers, seen as one device of four axes and twenty buttons. Main thread
// only.
#pragma once

#include <array>
#include <cstdint>

#include "vecmat/fix.h"

constexpr int NUM_JOY_AXES = 4;
constexpr int NUM_JOY_BUTTONS = 20;
constexpr int JOY_AXIS_MAX = 127;  // axes run from -127 to 127
constexpr int JOY_ALL_AXES = 0xF;

using joy_axes = std::array<int, NUM_JOY_AXES>;

struct joy_calibration {
    joy_axes min{};
    joy_axes center{};
    joy_axes max{};
};

// Centres the axes and gives them their full range. Always true.
bool joy_reset_axes();
// Answers the mask of the axes present: none until a device has been polled.
int joy_read_axes(joy_axes& axes);
joy_calibration joy_read_calibration();

// The devices deliver calibrated axes, so a reading stays as it is.
constexpr int joy_write_calibration(int reading) {
    return reading;
}

void joy_clear_buttons();

// These answer 0 for an unknown button. Counts and times cover the span since the last call.
bool joy_button_is_down(int button);
int joy_press_count(int button);
fix joy_held_time(int button);

// Called by the event pump. Button n is bit n + 1 of `mask`.
void plat_poll_joysticks();
void plat_poll_controller();
void joy_update_buttons(uint32_t mask, const joy_axes& axes, int axis_mask);
