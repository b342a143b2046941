/*
 * Turns SDL's input into the program's own events and answers questions about the mouse. Button
 * and position queries read the state SDL holds, which changes only as events are pumped, so the
 * event queue must be polled regularly for them to stay current.
 */
#include <SDL.h>

#include "platform/device.h"
#include "platform/native/window.h"

namespace {

// Button numbers pass between SDL and the program unconverted, so they must agree.
static_assert(DEVICE_LEFT == SDL_BUTTON_LEFT && DEVICE_MIDDLE == SDL_BUTTON_MIDDLE &&
              DEVICE_RIGHT == SDL_BUTTON_RIGHT && DEVICE_X2 == SDL_BUTTON_X2);

std::optional<device_event> converted(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return device_event{.kind = device_event::KEY,
                            .code = event.key.keysym.scancode,
                            .pressed = event.key.state == SDL_PRESSED,
                            .alt_held = (event.key.keysym.mod & KMOD_ALT) != 0};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return device_event{.kind = device_event::MOUSE_BUTTON,
                            .code = event.button.button,
                            .pressed = event.button.state == SDL_PRESSED};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            return device_event{.kind = device_event::FOCUS_GAINED};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

}  // namespace

std::optional<device_event> device_next_event() {
    SDL_Event event;
    // Events of no interest are skipped here, so an empty result means that the queue is empty.
    while (SDL_PollEvent(&event)) {
        if (const std::optional<device_event> result = converted(event))
            return result;
    }
    return std::nullopt;
}

void device_drop_mouse_button_events() {
    // The range is inclusive, and the two types are neighbours.
    SDL_FlushEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP);
}

bool device_mouse_button_is_down(device_mouse_button button) {
    // SDL gives a bit mask: button 3 is bit 1 << 2, or 4.
    return SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON(button);
}

device_point device_mouse_position() {
    device_point position;
    SDL_GetMouseState(&position.x, &position.y);
    return position;
}

device_point device_take_mouse_motion() {
    device_point motion;
    // Gives the motion since the last call, so a second reader would take part of it.
    SDL_GetRelativeMouseState(&motion.x, &motion.y);
    return motion;
}

bool device_mouse_is_captured() {
    return SDL_GetRelativeMouseMode();
}

void device_capture_mouse(bool on) {
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

void device_warp_mouse(device_point position) {
    SDL_WarpMouseInWindow(sdl_window(), position.x, position.y);
}
