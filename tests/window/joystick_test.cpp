/*
 * Feeds SDL virtual joysticks through the platform layer and checks which button numbers and axis
 * values the game reads. Each test plugs in a device, sets its raw state and then polls, which
 * pumps the events before reading. The fixture starts the platform under SDL's dummy video driver,
 * so no display is needed.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/joy.h"
#include "platform/platform.h"
#include "platform/port_config.h"
#include "platform/video.h"
#include "support/temp_dir.h"

namespace {

using Buttons = std::vector<int>;

class VirtualJoystick : public test::InTempDir {
protected:
    void SetUp() override {
        // Must be set before the platform starts, as SDL picks its video driver then.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", true);
        // Without this, SDL drops joystick events while no window of the program has the focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        plat_startup();
        plat_config.NoOpenGL = true;
        // A real device could take the place of the virtual one. TearDown still runs after a skip.
        if (SDL_NumJoysticks() > 0)
            GTEST_SKIP() << "a real joystick is plugged in";
    }

    void TearDown() override { plat_shutdown(); }

    // The device is opened with the window.
    static SDL_Joystick* plug_in(SDL_JoystickType type, int axes, int buttons, int hats) {
        const int index = SDL_JoystickAttachVirtual(type, axes, buttons, hats);
        plat_open_window();
        plat_pump_events();
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }

    Buttons poll() {
        plat_pump_events();
        // Reads the axes into the member as well, so compare axes after calling poll().
        EXPECT_EQ(joy_read_axes(axes), JOY_ALL_AXES);
        Buttons down;
        for (int button = 0; button < NUM_JOY_BUTTONS; ++button) {
            if (joy_button_is_down(button))
                down.push_back(button);
        }
        return down;
    }

    joy_axes axes;
};

TEST_F(VirtualJoystick, StickWithHat) {
    SDL_Joystick* const stick = plug_in(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 3, 6, 1);
    SDL_JoystickSetVirtualAxis(stick, 0, 32767);
    SDL_JoystickSetVirtualAxis(stick, 2, -16384);
    SDL_JoystickSetVirtualButton(stick, 5, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_RIGHTUP);
    // One button and a diagonal hat give three numbers, since the diagonal counts as two
    // directions.
    EXPECT_EQ(poll(), (Buttons{9, 15, 19}));
    // Raw values are scaled to 127 and cut toward zero: -16384 becomes -63.5 and then -63. The
    // stick has only three axes, so the 30 is not an axis's position.
    EXPECT_EQ(axes, (joy_axes{127, 0, -63, 30}));
}

TEST_F(VirtualJoystick, GameController) {
    SDL_Joystick* const pad = plug_in(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
    // A trigger rests at its axis's minimum, so 0 is half way.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    // Three numbers for A, the pad's left and the half-pulled left trigger. The right trigger is
    // at rest and adds none.
    EXPECT_EQ(poll(), (Buttons{4, 7, 10}));
    // -32768 reads as -127, so both directions have the same reach.
    EXPECT_EQ(axes, (joy_axes{0, 0, 0, -127}));
}

}  // namespace
