/*
 * Feeds made-up keyboard, mouse, joystick and controller input to the platform layer and reads it
 * back through the game's calls. Events wait until plat_pump_events() handles them, so a test
 * posts, pumps and then asks. Times come from a test clock that stands still unless it is
 * advanced, which lets held times be compared exactly. Press counts and held times are used up by
 * reading, so the order of the checks matters.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/joy.h"
#include "platform/key.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "platform/port_config.h"
#include "platform/timer.h"
#include "platform/translate.h"
#include "support/platform.h"

namespace {

using Numbers = std::vector<int>;

class Input : public testing::Test {
protected:
    // With a step of zero, reading the clock does not move it. Keys, buttons and the clock are
    // global state, so they are cleared before each test.
    void SetUp() override {
        test::set_clock_step_us(0);
        timer_start_clock();
        key_setup();
        mouse_setup();
        mouse_clear_buttons();
        joy_clear_buttons();
    }

    // The clock step and the plugged-in devices outlive the fixture and would leak into later
    // tests.
    void TearDown() override {
        test::set_clock_step_us(10);
        test::Joysticks.clear();
        test::Controller.reset();
    }

    // Pumping comes first so that a waiting press or release takes effect now and the wait counts
    // after it; the other way round, a press would seem to start when the wait ends.
    static void pump_and_wait(double seconds) {
        plat_pump_events();
        test::advance_clock(seconds);
    }

    static Numbers typed() {
        plat_pump_events();
        Numbers codes;
        while (const int code = key_next())
            codes.push_back(code);
        return codes;
    }

    // Button n lands on bit n + 1, so bit 0 stays clear: buttons 2 and 6 give 0x8 + 0x80 = 0x88.
    static uint32_t joystick_mask() {
        plat_pump_events();
        uint32_t mask = 0;
        for (int button = 0; button < NUM_JOY_BUTTONS; ++button)
            mask |= joy_button_is_down(button) << (button + 1);
        return mask;
    }

    static joy_axes joystick_axes() {
        joy_axes axes;
        joy_read_axes(axes);
        return axes;
    }
};

TEST_F(Input, ScancodesBecomeKeyCodes) {
    // Numbers without a key give 0, whether they lie in a gap, such as 50 or 100, or outside the
    // range, such as -1 and 231.
    const std::pair<int, int> cases[] = {
        {4, 0x1E},  {29, 0x2C}, {39, 0x0B}, {49, 0x2B}, {56, 0x35},  {69, 0x58},  {70, 0xB7},
        {72, 0x61}, {82, 0xC8}, {88, 0x9C}, {98, 0x52}, {103, 0x0D}, {224, 0x1D}, {230, 0xB8},
        {-1, 0},    {50, 0},    {100, 0},   {101, 0},   {127, 0},    {227, 0},    {231, 0},
    };
    for (const auto& [scancode, code] : cases)
        EXPECT_EQ(key_code_of_scancode(scancode), code) << scancode;
}

TEST_F(Input, CodesBecomeCharacters) {
    // 0x100 is the Shift bit and changes the character, 0x400 is the Ctrl bit and does not. A code
    // without a character gives 255, as 0x137 does although 0x37 alone is '*'.
    const std::pair<int, int> cases[] = {
        {0x1E, 'a'}, {0x11E, 'A'}, {0x41E, 'a'}, {0x10D, '+'}, {0x128, '"'}, {0x2B, '\\'},
        {0x37, '*'}, {0x137, 255}, {0x139, ' '}, {0x1C, 255},  {0x9C, 255},  {0, 255},
    };
    for (const auto& [code, character] : cases)
        EXPECT_EQ(key_code_to_char(code), character) << code;
}

TEST_F(Input, QueueCarriesModifiersAndHoldsFifteenCodes) {
    test::tap_key(KEY_SHIFTED | KEY_CTRLED | KEY_A);
    // Shift and Ctrl queue codes of their own that already carry their bits: 0x2A + 0x100, then
    // 0x1D + 0x500, then A as 0x1E + 0x500. Releases queue nothing.
    EXPECT_EQ(typed(), (Numbers{0x12A, 0x51D, 0x51E}));

    for (int i = 0; i < 15; ++i)
        test::tap_key(KEY_B);
    // The sixteenth code is dropped and the fifteen older ones stay.
    test::tap_key(KEY_C);
    EXPECT_EQ(typed(), Numbers(15, KEY_B));
}

TEST_F(Input, RepeatsAreQueuedOnlyWhenEnabledAndNeverCounted) {
    for (const bool repeat : {true, false}) {
        key_repeat_enabled = repeat;
        test::press_key(KEY_A);
        // A second press without a release between them is what a held key sends.
        test::press_key(KEY_A);
        test::release_key(KEY_A);
        EXPECT_EQ(typed(), Numbers(repeat ? 2 : 1, KEY_A));
        EXPECT_EQ(key_press_count(KEY_A), 1);
    }
}

TEST_F(Input, HeldTimeIsHandedOutOnce) {
    test::press_key(KEY_UP);
    test::press_mouse_button(MOUSE_RIGHT);
    pump_and_wait(0.5);
    // Reading takes the time out: 0.5 s now, so after another 0.25 s the key has just 0.25 s left
    // to report, while the unread mouse button has gathered 0.75 s.
    EXPECT_EQ(key_held_time(KEY_UP), 0.5_fix);
    pump_and_wait(0.25);
    test::release_key(KEY_UP);
    test::release_mouse_button(MOUSE_RIGHT);
    pump_and_wait(1);
    EXPECT_EQ(key_held_time(KEY_UP), 0.25_fix);
    EXPECT_EQ(mouse_held_time(MOUSE_RIGHT), 0.75_fix);

    test::release_key(KEY_UP);  // of a key that is up already
    pump_and_wait(1);
    EXPECT_EQ(key_held_time(KEY_UP), 0);
    EXPECT_EQ(mouse_held_time(MOUSE_RIGHT), 0);
}

TEST_F(Input, UnknownButtonsAreIdle) {
    for (const int number : {-1, 256, 100000}) {
        // An unknown number must not be stored anywhere, as it would index past the button table.
        mouse_on_press(number);
        EXPECT_FALSE(key_is_down(number) || mouse_button_is_down(number) ||
                     joy_button_is_down(number));
        EXPECT_EQ(key_press_count(number) + mouse_press_count(number) + joy_press_count(number), 0);
        EXPECT_EQ(key_held_time(number) + mouse_held_time(number) + joy_held_time(number), 0);
    }
}

TEST_F(Input, ClickThatGivesFocusIsNotSeen) {
    test::post_event({.kind = device_event::FOCUS_GAINED});
    test::press_mouse_button(MOUSE_LEFT);
    test::release_mouse_button(MOUSE_LEFT);
    plat_pump_events();
    EXPECT_EQ(mouse_press_count(MOUSE_LEFT), 0);
}

TEST_F(Input, CapturedMotionStartsAfreshAndIsScaled) {
    plat_config.MouseScalar = 0.5F;
    test::move_mouse(100, 100);
    plat_set_mouse_capture(true);
    test::move_mouse(3, -3);
    // Capturing again while captured must not throw away motion already gathered. The 100 moved
    // before the capture is not counted, and 3 * 0.5 = 1.5 is cut to 1, -1.5 to -1.
    plat_set_mouse_capture(true);
    EXPECT_EQ(mouse_read_motion(), (mouse_motion{1, -1}));

    plat_open_window();
    plat_set_mouse_capture(false);
    EXPECT_EQ(device_mouse_position().x, plat_window_size().w / 2);
}

TEST_F(Input, JoystickLayouts) {
    device_joystick stick = {.axes = {32767, -32768, 258, -259}};
    stick.buttons[2] = stick.buttons[11] = true;
    test::Joysticks = {stick};
    EXPECT_EQ(joystick_mask(), 0x88U);
    // An axis is scaled by 127 / 32767 and cut towards zero: 258 gives 0.99997 and so 0, -259
    // gives -1.004 and so -1, and -32768 ends at -127.
    EXPECT_EQ(joystick_axes(), (joy_axes{127, -127, 0, -1}));

    test::Joysticks = {{.axes = {1000, 2000}, .buttons = {true, true}},
                       {.axes = {3000, 4000}, .buttons = {true, true}}};
    EXPECT_EQ(joystick_mask(), 0x5EU);
    // Two sticks supply two axes each: 1000 * 127 / 32767 = 3.9 becomes 3, and 4000 gives 15.
    EXPECT_EQ(joystick_axes(), (joy_axes{3, 7, 11, 15}));

    stick.hat = {.down = true, .left = true};
    test::Joysticks = {stick, {}};
    // Holding the hat down and left sets three bits, 8, 12 and 18, and puts 90 on the last axis.
    EXPECT_EQ(joystick_mask(), 0x88U | 0x40000 | 0x1000 | 0x100);
    EXPECT_EQ(joystick_axes().back(), 90);
}

TEST_F(Input, ControllerButtonsAndTheirTimes) {
    // Four inputs are set but three bits come out: a trigger counts as pressed above a third of
    // 32767, so 10922 falls just short and 10923 is enough.
    test::Controller = {.left_trigger = 10922, .right_trigger = 10923, .b = true, .y = true};
    EXPECT_EQ(joystick_mask(), 0x40U | 0x8000 | 0x80000);
    test::Controller = {.a = true, .x = true, .left_shoulder = true, .right_shoulder = true};
    EXPECT_EQ(joystick_mask(), 0x800U | 0x20000 | 0x80 | 0x200);

    test::advance_clock(0.5);
    plat_pump_events();
    // Button 10 is bit 11, the 0x800 in the mask above. Its time runs from the pump inside
    // joystick_mask().
    EXPECT_EQ(joy_press_count(10), 1);
    EXPECT_EQ(joy_held_time(10), 0.5_fix);
    EXPECT_EQ(joy_held_time(10), 0);
}

}  // namespace
