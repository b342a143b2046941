/*
 * Opens SDL input devices and turns their state into the device layer's structures on request.
 * I_InitSDLJoysticks settles on one of two modes, a game controller or plain joysticks, and closes
 * what was open before, so the two are not filled together. The read functions report nothing for
 * the mode that is not in use. They do not pump SDL's events, so they see the state SDL last took
 * in.
 */
#include "platform/native/joysticks.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "misc/error.h"
#include "platform/device.h"

namespace {

constexpr int MAX_JOYSTICKS = 2;

// SDL owns them. A joystick that did not open is null, and reads as idle.
SDL_GameController* Controller = nullptr;
std::array<SDL_Joystick*, MAX_JOYSTICKS> Joysticks{};
// Counts the joysticks found, including those that failed to open, so that an index keeps meaning
// the same device.
int Num_joysticks = 0;

device_joystick read_joystick(SDL_Joystick* joystick) {
    device_joystick state;
    if (!joystick)
        return state;
    // Axes beyond the structure's room are dropped, and those the device lacks keep their
    // defaults. An error count below zero leaves the loop unentered.
    const int num_axes = std::min<int>(SDL_JoystickNumAxes(joystick), state.axes.size());
    for (int axis = 0; axis < num_axes; ++axis)
        state.axes[axis] = SDL_JoystickGetAxis(joystick, axis);
    const int num_buttons = std::min<int>(SDL_JoystickNumButtons(joystick), state.buttons.size());
    for (int button = 0; button < num_buttons; ++button)
        state.buttons[button] = SDL_JoystickGetButton(joystick, button);
    if (SDL_JoystickNumHats(joystick) > 0) {
        // Only the first hat is read. A diagonal sets two bits, so up and right can both be true.
        const Uint8 hat = SDL_JoystickGetHat(joystick, 0);
        state.hat = {.up = (hat & SDL_HAT_UP) != 0,
                     .down = (hat & SDL_HAT_DOWN) != 0,
                     .left = (hat & SDL_HAT_LEFT) != 0,
                     .right = (hat & SDL_HAT_RIGHT) != 0};
    }
    return state;
}

// Needs an open Controller; device_read_controller checks that once for all its reads.
int16_t axis(SDL_GameControllerAxis which) {
    return SDL_GameControllerGetAxis(Controller, which);
}

bool pressed(SDL_GameControllerButton which) {
    return SDL_GameControllerGetButton(Controller, which);
}

}  // namespace

void I_InitSDLJoysticks() {
    // Lets this run again for each new window without losing the handles opened for the last one.
    close_joysticks();
    // SDL reports an error as a negative count, which becomes 0, while five devices become 2.
    const int count = std::clamp(SDL_NumJoysticks(), 0, MAX_JOYSTICKS);
    if (count > 0 && SDL_IsGameController(0)) {
        Controller = SDL_GameControllerOpen(0);
        if (!Controller)
            warning("I_InitSDLJoysticks: Failed to open game controller: %s\n", SDL_GetError());
        // Also taken when the controller did not open: it is not tried as a plain joystick, and
        // Num_joysticks stays 0.
        return;
    }
    Num_joysticks = count;
    for (int index = 0; index < count; ++index) {
        Joysticks[index] = SDL_JoystickOpen(index);
        if (!Joysticks[index])
            warning("I_InitSDLJoysticks: Failed to open joystick %d: %s\n", index, SDL_GetError());
    }
}

// Clears the pointers as well, so a second call finds nothing to close. Has to run before
// SDL_Quit.
void close_joysticks() {
    if (Controller)
        SDL_GameControllerClose(Controller);
    for (SDL_Joystick* joystick : Joysticks) {
        if (joystick)
            SDL_JoystickClose(joystick);
    }
    Controller = nullptr;
    Joysticks = {};
    Num_joysticks = 0;
}

std::optional<device_controller> device_read_controller() {
    if (!Controller)
        return std::nullopt;
    // Sticks range from -32768 to 32767, triggers from 0 to 32767.
    return device_controller{
        .axes = {axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY),
                 axis(SDL_CONTROLLER_AXIS_RIGHTX), axis(SDL_CONTROLLER_AXIS_RIGHTY)},
        .left_trigger = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT),
        .right_trigger = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT),
        .a = pressed(SDL_CONTROLLER_BUTTON_A),
        .b = pressed(SDL_CONTROLLER_BUTTON_B),
        .x = pressed(SDL_CONTROLLER_BUTTON_X),
        .y = pressed(SDL_CONTROLLER_BUTTON_Y),
        .left_shoulder = pressed(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
        .right_shoulder = pressed(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
        .pad = {.up = pressed(SDL_CONTROLLER_BUTTON_DPAD_UP),
                .down = pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                .left = pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                .right = pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)}};
}

// A joystick that failed to open still adds an idle entry, so the second one does not slip into
// the first one's place.
std::vector<device_joystick> device_read_joysticks() {
    std::vector<device_joystick> states;
    states.reserve(Num_joysticks);
    for (int index = 0; index < Num_joysticks; ++index)
        states.push_back(read_joystick(Joysticks[index]));
    return states;
}
