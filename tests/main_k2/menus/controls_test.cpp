// Binding inputs to actions, and reading them.
#include "flow/controls.h"

#include <algorithm>

#include "flow/clock.h"
#include "front_end_test.h"
#include "menus/controls_menu.h"
#include "platform/mouse.h"
#include "platform/platform.h"
#include "weapons/selection.h"

namespace {

// The largest int16_t, used as an axis pushed all the way.
constexpr int16_t FULL = 32767;

// Loading copies the bindings of that type into the working tables. Tests that fill those tables
// themselves set Config_control_type alone, so as not to overwrite them.
void use_control_type(int type) {
    Config_control_type = type;
    kconfig_load_type_bindings();
}

// Each test sets the state of the simulated devices, advances by frame and then looks at Controls.
class Reading : public FrontEndTest {
protected:
    static constexpr fix FRAME = 0.125_fix;

    // FrameTime stays at an eighth of a second whatever the argument; the argument only moves the
    // clock, so a key can be held for longer than the frame claims. Events are pumped on both
    // sides of the clock step, so that a press counts from before it and other changes are seen
    // after it.
    static void frame(double seconds = 0.125) {
        FrameTime = FRAME;
        plat_pump_events();
        test::advance_clock(seconds);
        plat_pump_events();
        kconfig_read_controls();
    }
};

TEST_F(Reading, HeldKeysTurnFasterAndFasterUntilReversed) {
    test::press_key(KEY_UP);
    test::press_key(KEY_LEFT);
    // In fixed point a frame is 8192 units. Pitch gains 512 per frame up to 4096 and heading 1024
    // up to 8192, so both reach their limit in the eighth frame and stay there for the last two.
    for (int i = 1; i <= 10; ++i) {
        frame();
        EXPECT_NEAR(Controls.pitch, std::min(i * FRAME / 16, FRAME / 2), 20);
        EXPECT_NEAR(Controls.heading, -std::min(i * FRAME / 8, FRAME), 20);
    }
    test::release_key(KEY_UP);
    test::release_key(KEY_LEFT);
    // The opposite key starts again at the smallest step, so nothing of the earlier ramp is left
    // over.
    test::press_key(KEY_PAD_2);
    frame();
    EXPECT_NEAR(Controls.pitch, -FRAME / 16, 20);
    frame();
    EXPECT_EQ(Controls.heading, 0);
}

TEST_F(Reading, SlideOnAndBankOnRedirectTheTurnKeys) {
    kc_keyboard[KC_BANK_ON].value = KEY_X;
    for (const int key : {KEY_X, KEY_UP, KEY_LEFT})
        test::press_key(key);
    frame();
    // Banking gets the whole frame at once, without the ramp that turning has.
    EXPECT_NEAR(Controls.bank, FRAME, 70);
    EXPECT_EQ(Controls.heading, 0);

    // With both modifiers held, sliding wins: the same arrow keys now feed the two slides, and
    // pitch and bank drop to zero.
    test::press_key(KEY_LALT);
    frame();
    EXPECT_NEAR(Controls.vertical_slide, FRAME, 70);
    EXPECT_NEAR(Controls.sideways_slide, -FRAME, 70);
    EXPECT_EQ(Controls.pitch, 0);
    EXPECT_NEAR(Controls.bank, 0, 70);
}

TEST_F(Reading, EachAxisHasItsSignOnEitherDevice) {
    const struct {
        axis_action action;
        // A pointer to member lets one loop read a different field of Controls for each action.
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
    // The expected values below hold for this sensitivity.
    Control_sensitivity = 4;
    test::Joysticks = {{.axes = {FULL}}};
    plat_set_mouse_capture(true);
    for (const auto& c : cases) {
        for (const int sign : {1, -1}) {
            SCOPED_TRACE(testing::Message() << "item " << c.action << " sign " << sign);
            // Unbinds everything on both devices and then binds only the tested action to axis 0,
            // with the item after it as the inversion flag. Otherwise another action could answer
            // the same movement.
            for (device_table* table : {&kc_joystick, &kc_mouse}) {
                for (kc_item& item : *table)
                    item.value = UNBOUND;
                (*table)[c.action].value = 0;
                (*table)[c.action + 1].value = sign < 0;
            }
            // Pitch and turn get half the range of the others: 4096 units against 8192, negative
            // when inverted.
            const int scale = sign * FRAME / (c.steers ? 2 : 1);
            Config_control_type = CONTROL_JOYSTICK;
            frame();
            // A full joystick axis gives slightly less than the whole, 126 parts of 128. For a
            // slide that is 8064 of 8192.
            EXPECT_EQ(Controls.*c.field, c.joystick_sign * scale * 126 / 128);
            Config_control_type = CONTROL_MOUSE;
            // 35 units of movement are enough for the full value, and they must come just before
            // the frame, as a movement counts only once.
            test::move_mouse(35, 0);
            frame();
            EXPECT_EQ(Controls.*c.field, c.mouse_sign * scale);
        }
    }
}

TEST_F(Reading, AJoystickHasADeadZoneAndIsSampledTenTimesASecond) {
    use_control_type(CONTROL_JOYSTICK);
    kc_joystick[AXIS_THROTTLE].value = 2;
    // One step of an axis reduced to 127 levels: 32767 / 127 is 258, plus 1 makes 259, so that
    // rounding can't drop a level.
    constexpr int16_t STEP = FULL / 127 + 1;
    // 10 steps still lie in the dead zone of turning, and 11 on the pitch axis give the smallest
    // answer, 1/128 of the frame. The throttle has a wider zone, in which even 20 steps do
    // nothing.
    test::Joysticks = {{.axes = {10 * STEP, 11 * STEP, 20 * STEP}}};
    frame();
    EXPECT_EQ(Controls.heading, 0);
    EXPECT_EQ(Controls.pitch, -FRAME / 128);
    EXPECT_EQ(Controls.forward_thrust, 0);

    // Only 0.05 s have passed since the last sample, so the old position still counts.
    test::Joysticks[0].axes[0] = FULL;
    frame(0.05);
    EXPECT_EQ(Controls.heading, 0);
    Config_control_type = CONTROL_THROTTLE_JOYSTICK;
    // With this control type the new position arrives after a further millisecond, without waiting
    // for the tenth of a second to pass.
    frame(0.001);
    EXPECT_GT(Controls.heading, 0);
    // The stick is still pushed over, but the keyboard type ignores it.
    Config_control_type = CONTROL_KEYBOARD;
    frame();
    EXPECT_EQ(Controls.heading, 0);
}

TEST_F(Reading, CruiseThrustsUnlessThePilotDoes) {
    kc_keyboard[KC_CRUISE_FASTER].value = KEY_X;
    // The action has two key slots; this fills the second and so shows that either one works.
    kc_keyboard[KC_CRUISE_OFF + 1].value = KEY_C;
    Cruise_speed = 50.0_fix;
    frame();
    // A cruise speed of 50 is a percentage, so it gives half the frame's thrust.
    EXPECT_EQ(Controls.forward_thrust, FRAME / 2);
    test::press_key(KEY_X);
    test::press_key(KEY_Z);
    frame();
    // The key adds 5 in an eighth of a second, a rate of 40 per second. Reversing at the same time
    // overrides the cruise thrust but doesn't stop the speed from rising.
    EXPECT_NEAR(Cruise_speed, 55.0_fix, 0.1_fix);
    EXPECT_LT(Controls.forward_thrust, 0);
    // Two more seconds would add 80 and reach 135, so this checks the limit of 100.
    frame(2);
    EXPECT_EQ(Cruise_speed, 100.0_fix);
    test::tap_key(KEY_C);
    // The key for going faster is still held, yet switching cruise off wins.
    frame();
    EXPECT_EQ(Cruise_speed, 0);
}

TEST_F(Reading, TheBombToggleNeedsTheOtherBomb) {
    kc_keyboard[KC_TOGGLE_BOMB].value = KEY_X;
    for (const int smart_mines : {0, 1}) {
        // The count is set before the tap, since the toggle looks at the stock when the key is
        // read.
        local_player().secondary_ammo[SMART_MINE_INDEX] = smart_mines;
        test::tap_key(KEY_X);
        frame();
        EXPECT_EQ(Secondary_super_choice[PROXIMITY_INDEX], smart_mines > 0);
    }
}

class Binding : public FrontEndTest {
protected:
    // Runs a binding screen with the given steps and then leaves it by Escape, so callers can read
    // kconfig_settings once it returns. A step that is still waiting for an input would swallow
    // that Escape.
    static void on_screen(int type, const Script& steps) {
        if (type != CONTROL_KEYBOARD)
            use_control_type(type);
        script([type] { kconfig_run(type, "Title"); },
               [&] {
                   steps();
                   hit({KEY_ESC});
               });
    }

    // The key stays down for a moment and the pumps afterwards let the screen take it in before
    // the next step.
    static void hold(int key) {
        test::hold_key(key, 0.1);
        test::wait_pumps(2);
    }

    // Where these keys lead from the first item.
    static int item_reached(int type, const std::vector<int>& keys) {
        // With all items zero, the one that Delete sets to UNBOUND is the box under the cursor,
        // and its position in the row is the answer. If no item was unbound, the result is the
        // row's size, which matches no case.
        for (auto& row : kconfig_settings)
            row.fill(0);
        on_screen(type, [&] {
            hit(keys);
            hit({KEY_DELETE});
        });
        const auto& row = kconfig_settings[type];
        return static_cast<int>(std::ranges::find(row, UNBOUND) - row.begin());
    }
};

TEST_F(Binding, ArrowsLeadToTheNextValueBox) {
    const struct {
        int type;
        std::vector<int> keys;
        int item;
    } cases[] = {
        {CONTROL_KEYBOARD, {KEY_DOWN}, 2},
        {CONTROL_KEYBOARD, {KEY_RIGHT, KEY_RIGHT}, 24},
        {CONTROL_KEYBOARD, {KEY_UP}, 55},
        {CONTROL_KEYBOARD, {KEY_LEFT, KEY_LEFT, KEY_DOWN}, 56},
        {CONTROL_KEYBOARD, {KEY_LEFT, KEY_RIGHT}, 0},
        {CONTROL_JOYSTICK, {KEY_DOWN, KEY_DOWN, KEY_DOWN}, 26},
        {CONTROL_JOYSTICK, {KEY_UP}, 15},
        {CONTROL_MOUSE, {KEY_UP}, 12},
        {CONTROL_MOUSE, {KEY_LEFT}, 24},
    };
    for (const auto& c : cases)
        EXPECT_EQ(item_reached(c.type, c.keys), c.item) << "case " << &c - cases;
}

TEST_F(Binding, AKeyIsTakenFromItsOldActionUnlessItIsReserved) {
    // A reference, so it shows the settings as they are after each visit to the screen.
    const auto& row = kconfig_settings[CONTROL_KEYBOARD];
    on_screen(CONTROL_KEYBOARD, [] {
        hit({KEY_ENTER});
        // F5 and 3 are refused and the box goes on waiting. The Escape that follows ends only the
        // waiting, not the screen, since the next keys still reach the second slot.
        hold(KEY_F5);
        hold(KEY_3);
        hit({KEY_ESC, KEY_RIGHT, KEY_ENTER});
        hold(KEY_A);
    });
    EXPECT_EQ(row[KC_PITCH_FORWARD], KEY_UP);
    EXPECT_EQ(row[KC_PITCH_FORWARD + 1], KEY_A);
    // A belonged to accelerating, so binding it elsewhere leaves that action without the key.
    EXPECT_EQ(row[KC_ACCELERATE], UNBOUND);

    // Ctrl and R restore the defaults for the whole row, including the key just taken away.
    on_screen(CONTROL_KEYBOARD, [] { hit({KEY_CTRLED | KEY_R}); });
    EXPECT_EQ(row, default_kconfig_settings[CONTROL_KEYBOARD]);
}

TEST_F(Binding, ControllerButtonsAndFreeAxesAreBound) {
    test::Controller.emplace();
    on_screen(CONTROL_GAMEPAD, [] {
        hit({KEY_ENTER});
        // The button is pressed only after Enter, when the box is waiting for an input.
        test::Controller->a = true;
        test::wait_pumps(3);
        hit({KEY_UP, KEY_ENTER});
        for (const int axis : {1, 3}) {
            test::Controller->axes[axis] = FULL;
            test::wait_pumps(3);
        }
        hit({KEY_RIGHT, KEY_ENTER});
    });
    const auto& row = kconfig_settings[CONTROL_GAMEPAD];
    EXPECT_EQ(row[BUTTON_FIRE_PRIMARY], 10);
    EXPECT_EQ((std::array<int, 4>{row[AXIS_PITCH], row[AXIS_PITCH + 1], row[AXIS_TURN],
                                  row[AXIS_TURN + 1]}),
              (std::array{1, 0, 3, 1}));
}

TEST_F(Binding, MouseButtonsAndAxesAreBound) {
    on_screen(CONTROL_MOUSE, [] {
        hit({KEY_ENTER});
        test::press_mouse_button(MOUSE_RIGHT);
        test::wait_pumps(3);
        hit({KEY_LEFT, KEY_LEFT, KEY_ENTER});
        // Both directions move equally far, yet the throttle takes the vertical one.
        test::move_mouse(30, -30);
        test::wait_pumps(3);
    });
    const auto& row = kconfig_settings[CONTROL_MOUSE];
    EXPECT_EQ(row[BUTTON_FIRE_PRIMARY], MOUSE_RIGHT);
    EXPECT_EQ(row[AXIS_THROTTLE], MOUSE_VERTICAL);
    // The right button was taken from secondary fire and the vertical axis from pitch, so both
    // former owners end up unbound.
    EXPECT_EQ(row[BUTTON_FIRE_SECONDARY] & row[AXIS_PITCH], UNBOUND);
}

TEST_F(GameTest, EveryDeviceFliesTheShip) {
    // The joystick has to be there before the level starts and before its function writes to
    // element 0.
    test::Joysticks.resize(1);
    const struct {
        int type;
        std::function<void(bool)> turn_right_and_fire;
    } devices[] = {
        {CONTROL_KEYBOARD,
         [](bool on) {
             for (const int key : {KEY_RIGHT, KEY_LCTRL})
                 (on ? test::press_key : test::release_key)(key);
         }},
        {CONTROL_MOUSE,
         [](bool on) {
             test::move_mouse(on ? 30 : 0, 0);
             (on ? test::press_mouse_button : test::release_mouse_button)(MOUSE_LEFT);
         }},
        {CONTROL_JOYSTICK,
         [](bool on) {
             // Axis 0 turns the ship and button 0 fires; releasing sets both back in one
             // assignment.
             test::Joysticks[0] = {{on ? FULL : int16_t{}}, {on}};
         }},
        {CONTROL_GAMEPAD,
         [](bool on) {
             const int16_t amount = on ? FULL : 0;
             // Removing the joystick leaves the controller as the only device, so the turn can't
             // come from a stick.
             test::Joysticks.clear();
             test::Controller = {.axes = {amount}, .right_trigger = amount};
         }},
    };
    play(sample::corridor(3), [&] {
        for (const auto& device : devices) {
            SCOPED_TRACE(Control_type_names[device.type]);
            use_control_type(device.type);
            test::place_ship(1);
            // Read after the ship is placed and before firing, so each device is measured by its
            // own shots.
            const fix energy = local_player().energy;
            for (int frame = 0; frame < 12; ++frame) {
                device.turn_right_and_fire(true);
                test::wait_game_frames(1);
            }
            device.turn_right_and_fire(false);
            test::wait_game_frames(10);
            EXPECT_GT(ConsoleObject->orient.fvec.x, 0.1_fix);
            EXPECT_LT(local_player().energy, energy);
        }
    });
}

}  // namespace
