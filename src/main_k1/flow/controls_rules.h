// The sizes of the first game's binding tables.
#pragma once

constexpr int CONTROL_MAX_TYPES = 7;
constexpr int MAX_CONTROLS = 50;
constexpr int NUM_KEY_CONTROLS = 46;
constexpr int NUM_OTHER_CONTROLS = 27;

using binding_label = int;  // a game text

constexpr bool SHIP_HAS_EXTRA_CONTROLS = false;

// Enter takes an axis away from another item that has it.
constexpr bool JOYSTICK_AXES_STAY_TAKEN = false;
constexpr bool DELETE_KEY_UNBINDS = false;
constexpr bool KEY_WAIT_TAKES_SCREENSHOTS = false;

constexpr int JOYSTICK_AXES_HEADING_Y = 127;
