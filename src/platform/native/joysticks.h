// SDL's joysticks and game controllers.
#pragma once

// Opens the first device when it is a game controller, and else up to two joysticks. One that will
// not open gives a warning.
void I_InitSDLJoysticks();
void close_joysticks();
