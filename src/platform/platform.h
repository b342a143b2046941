// Starting and stopping the platform, and its event pump. Main thread only.
#pragma once

#include <string_view>

// Starts the window system and reads the port settings. Comes before anything else of the platform;
// a failure is fatal, so the answer is 0.
int plat_startup();
void plat_shutdown();

// Shows a fatal error's message, over the game window when there is one.
void plat_error_box(std::string_view text);

// Brings the keyboard, mouse and joystick state up to date. Every loop that waits must call it.
void plat_pump_events();
