// Binding inputs to actions, and reading them.
#include "main_shared/menus/controls_test.h"

#include <algorithm>
#include <vector>

#include "menus/layout.h"
#include "menus/modal.h"
#include "platform/mouse.h"
#include "support/frames.h"

namespace {

// A fix counts 1/65536, so FRAME is 8192. Each frame adds 512 to pitch and 1024 to heading, and
// both reach their limits on the eighth frame: 4096, half of FRAME, for pitch and 8192 for
// heading.
TEST_F(Reading, HeldKeysTurnFasterAndFasterUntilReversed) {
    test::press_key(KEY_UP);
    test::press_key(KEY_LEFT);
    for (int i = 1; i <= 10; ++i) {
        frame();
        EXPECT_NEAR(Controls.pitch, std::min(i * FRAME / 16, FRAME / 2), 20);
        EXPECT_NEAR(Controls.heading, -std::min(i * FRAME / 8, FRAME), 20);
    }
    test::release_key(KEY_UP);
    test::release_key(KEY_LEFT);
    // The opposite key starts a ramp of its own: pitch goes straight to -512 and is not worked
    // down from 4096. Heading, with no key held, is checked only after a second frame.
    test::press_key(KEY_PAD_2);
    frame();
    EXPECT_NEAR(Controls.pitch, -FRAME / 16, 20);
    frame();
    EXPECT_EQ(Controls.heading, 0);
}

// The bank key turns the left key from heading into bank. With the slide key down as well, sliding
// wins over both: up and left become slides, while pitch is 0 and bank falls back to about 0.
TEST_F(Reading, SlideOnAndBankOnRedirectTheTurnKeys) {
    kc_keyboard[KC_BANK_ON].value = KEY_X;
    for (const int key : {KEY_X, KEY_UP, KEY_LEFT})
        test::press_key(key);
    frame();
    EXPECT_NEAR(Controls.bank, FRAME, 70);
    EXPECT_EQ(Controls.heading, 0);

    test::press_key(KEY_LALT);
    frame();
    EXPECT_NEAR(Controls.vertical_slide, FRAME, 70);
    EXPECT_NEAR(Controls.sideways_slide, -FRAME, 70);
    EXPECT_EQ(Controls.pitch, 0);
    EXPECT_NEAR(Controls.bank, 0, 70);
}

TEST_F(Reading, EachAxisHasItsSignOnEitherDevice) {
    // An action takes two neighbouring items: the axis number, then a flag that inverts it. An
    // action that steers yields half of FRAME at full deflection, the others all of it.
    const struct {
        axis_action action;
        fix control_info::*field;
        int joystick_sign, mouse_sign;
        bool steers;
    } cases[] = {
        {AXIS_PITCH, &control_info::pitch, -1, -1, true},
        {AXIS_TURN, &control_info::heading, 1, 1, true},
        {AXIS_SLIDE_SIDEWAYS, &control_info::sideways_slide, -1, 1, false},
        {AXIS_SLIDE_VERTICALLY, &control_info::vertical_slide, 1, 1, false},
        {AXIS_BANK, &control_info::bank, -1, 1, false},
        {AXIS_THROTTLE, &control_info::forward_thrust, -1, -1, false},
    };
    Control_sensitivity = 4;
    test::Joysticks = {{.axes = {FULL}}};
    plat_set_mouse_capture(true);
    for (const auto& c : cases) {
        for (const int sign : {1, -1}) {
            SCOPED_TRACE(testing::Message() << "item " << c.action << " sign " << sign);
            for (device_table* table : {&kc_joystick, &kc_mouse}) {
                // Everything else is unbound first, so that axis 0 feeds only the action under
                // test.
                for (kc_item& item : *table)
                    item.value = UNBOUND;
                (*table)[c.action].value = 0;
                (*table)[c.action + 1].value = sign < 0;
            }
            const int scale = sign * FRAME / (c.steers ? 2 : 1);
            Config_control_type = CONTROL_JOYSTICK;
            frame();
            // A full stick gives 126/128 of the scale, so heading gets 4096 * 126 / 128 = 4032 and
            // thrust 8064. The mouse move below is expected to give the whole scale.
            EXPECT_EQ(Controls.*c.field, c.joystick_sign * scale * 126 / 128);
            Config_control_type = CONTROL_MOUSE;
            test::move_mouse(35, 0);
            frame();
            EXPECT_EQ(Controls.*c.field, c.mouse_sign * scale);
        }
    }
}

TEST_F(Reading, AJoystickHasADeadZoneAndIsSampledTenTimesASecond) {
    use_control_type(CONTROL_JOYSTICK);
    kc_joystick[AXIS_THROTTLE].value = 2;
    // The added 1 makes up for the division rounding down to 258. Ten steps of 259 are 10.04 parts
    // of 127, where ten of 258 would be 9.99 and could be cut to 9.
    constexpr int16_t STEP = FULL / 127 + 1;
    test::Joysticks = {{.axes = {10 * STEP, 11 * STEP, 20 * STEP}}};
    // Ten steps are still inside the dead zone of the turn axis and eleven are just outside that
    // of the pitch axis. The throttle has a wider zone, which covers even twenty steps.
    frame();
    EXPECT_EQ(Controls.heading, 0);
    EXPECT_EQ(Controls.pitch, -FRAME / 128);
    EXPECT_EQ(Controls.forward_thrust, 0);

    test::Joysticks[0].axes[0] = FULL;
    // Only 0.05 seconds have passed since the last sample, so the old position still counts.
    // Changing the control type brings in the new one at 0.051 seconds, well before the next tenth
    // is up.
    frame(0.05);
    EXPECT_EQ(Controls.heading, 0);
    Config_control_type = CONTROL_THROTTLE_JOYSTICK;
    frame(0.001);
    EXPECT_GT(Controls.heading, 0);
    Config_control_type = CONTROL_KEYBOARD;
    frame();
    EXPECT_EQ(Controls.heading, 0);
}

// The cruise speed is a percentage, so 50 thrusts at half of FRAME.
TEST_F(Reading, CruiseThrustsUnlessThePilotDoes) {
    kc_keyboard[KC_CRUISE_FASTER].value = KEY_X;
    kc_keyboard[KC_CRUISE_OFF + 1].value = KEY_C;
    Cruise_speed = 50.0_fix;
    frame();
    EXPECT_EQ(Controls.forward_thrust, FRAME / 2);
    test::press_key(KEY_X);
    test::press_key(KEY_Z);
    frame();
    EXPECT_NEAR(Cruise_speed, 55.0_fix, 0.1_fix);
    EXPECT_LT(Controls.forward_thrust, 0);
    // The held key adds 5 in 0.125 seconds, which is 40 a second. Two more seconds would lead to
    // 135, so the speed stops at its limit of 100.
    frame(2);
    EXPECT_EQ(Cruise_speed, 100.0_fix);
    test::tap_key(KEY_C);
    frame();
    EXPECT_EQ(Cruise_speed, 0);
}

TEST_F(Binding, AKeyIsTakenFromItsOldActionUnlessItIsReserved) {
    const auto& row = kconfig_settings[CONTROL_KEYBOARD];
    on_screen(CONTROL_KEYBOARD, [] {
        // F5 and 3 are refused and the prompt goes on waiting, so Escape ends the prompt and not
        // the screen. The next prompt, one column to the right, accepts A, which the accelerate
        // action then loses.
        hit({KEY_ENTER});
        hold(KEY_F5);
        hold(KEY_3);
        hit({KEY_ESC, KEY_RIGHT, KEY_ENTER});
        hold(KEY_A);
    });
    EXPECT_EQ(row[KC_PITCH_FORWARD], KEY_UP);
    EXPECT_EQ(row[KC_PITCH_FORWARD + 1], KEY_A);
    EXPECT_EQ(row[KC_ACCELERATE], UNBOUND);

    on_screen(CONTROL_KEYBOARD, [] { hit({KEY_CTRLED | KEY_R}); });
    EXPECT_EQ(row, default_kconfig_settings[CONTROL_KEYBOARD]);
}

// Each end of the brackets over the two key columns is a tick of two pixels below the bar, at
// whatever resolution the screen is laid out.
TEST_F(Binding, TheOrBracketsEndInTicks) {
    test::Frame shown;
    on_screen(CONTROL_KEYBOARD, [&] {
        test::wait_pumps(2);
        shown = test::last_frame();
    });
    const int color = menu_color{62, 54, 12}.nearest();
    std::vector<int> tick;
    // Row 42 is the bar itself and the next two are the tick. The scan starts above and ends below
    // them, so a tick that is too long fails as well as one that is too short.
    for (const int y : {42, 43, 44})
        tick.push_back(scaled_y(y));
    for (const int x : {98, 128, 253, 283}) {
        std::vector<int> drawn;
        for (int y = scaled_y(38); y <= scaled_y(48); ++y) {
            if (shown.index_at(scaled_x(x), y) == color)
                drawn.push_back(y);
        }
        EXPECT_EQ(drawn, tick) << "at x " << x;
    }
}

TEST_F(Binding, MouseButtonsAndAxesAreBound) {
    on_screen(CONTROL_MOUSE, [] {
        hit({KEY_ENTER});
        test::press_mouse_button(MOUSE_RIGHT);
        test::wait_pumps(3);
        hit({KEY_LEFT, KEY_LEFT, KEY_ENTER});
        // The move is equally long both ways, and the vertical axis is the one expected to be
        // bound.
        test::move_mouse(30, -30);
        test::wait_pumps(3);
    });
    const auto& row = kconfig_settings[CONTROL_MOUSE];
    EXPECT_EQ(row[BUTTON_FIRE_PRIMARY], MOUSE_RIGHT);
    EXPECT_EQ(row[AXIS_THROTTLE], MOUSE_VERTICAL);
    EXPECT_EQ(row[BUTTON_FIRE_SECONDARY] & row[AXIS_PITCH], UNBOUND);
}

}  // namespace
