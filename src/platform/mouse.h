// The mouse. Main thread only.
#pragma once

#include "vecmat/fix.h"

constexpr int MOUSE_LEFT = 0;
constexpr int MOUSE_RIGHT = 1;
constexpr int MOUSE_MIDDLE = 2;
constexpr int MOUSE_EXTRA_1 = 3;
constexpr int MOUSE_EXTRA_2 = 4;
constexpr int NUM_MOUSE_BUTTONS = 5;

struct mouse_motion {
    int dx = 0;
    int dy = 0;
    bool operator==(const mouse_motion&) const = default;
};

// Answers the number of buttons.
int mouse_setup();
void mouse_clear_buttons();

// These answer 0 for an unknown button. Counts and times cover the span since the last call.
bool mouse_button_is_down(int button);
int mouse_press_count(int button);
fix mouse_held_time(int button);

// Bit n is set while button n is really down, whatever was cleared.
int mouse_button_mask();

// Since the last call, scaled by the MouseScalar setting.
mouse_motion mouse_read_motion();

// A captured pointer is hidden and its motion is not bounded by the window.
void plat_set_mouse_capture(bool on);

// Fed by the event pump.
void mouse_on_press(int button);
void mouse_on_release(int button);
