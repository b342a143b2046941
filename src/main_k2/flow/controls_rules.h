// The sizes of the second game's binding tables.
#pragma once

constexpr int CONTROL_MAX_TYPES = 8;
constexpr int MAX_CONTROLS = 60;
constexpr int NUM_KEY_CONTROLS = 57;
constexpr int NUM_OTHER_CONTROLS = 31;

using binding_label = const char*;

constexpr bool SHIP_HAS_EXTRA_CONTROLS = true;

// Enter refuses an axis that another item has, rather than taking it away.
constexpr bool JOYSTICK_AXES_STAY_TAKEN = true;
constexpr bool DELETE_KEY_UNBINDS = true;
constexpr bool KEY_WAIT_TAKES_SCREENSHOTS = true;

constexpr int JOYSTICK_AXES_HEADING_Y = 135;
