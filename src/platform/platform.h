// Starting and stopping the platform, and its event pump. Main thread only.
#pragma once

// Starts the window system and reads the port settings. Comes before anything else of the platform;
// a failure is fatal, so the answer is 0.
int plat_startup();
void plat_shutdown();

// Brings the keyboard, mouse and joystick state up to date. Every loop that waits must call it.
void plat_pump_events();
