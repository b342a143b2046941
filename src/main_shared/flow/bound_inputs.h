// Reading an input by the action it is bound to. What is unbound, or on a device that the control
// type leaves out, reads 0. Presses are used up by the reading.
#pragma once

#include "flow/bindings.h"

// Over the action's two keys and its joystick or mouse button.
bool action_is_down(key_action keys, button_action button);
uint8_t action_presses(key_action keys, button_action button);

// The rest is each game's own. Held keys count this many times over.
int controls_key_time_factor();

// Only with SHIP_HAS_EXTRA_CONTROLS.
void controls_read_extras();
