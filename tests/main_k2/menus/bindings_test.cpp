// The second game's own controls and binding screens.
#include "main_shared/menus/controls_test.h"
#include "platform/mouse.h"
#include "weapons/selection.h"

namespace {

TEST_F(Reading, TheBombToggleNeedsTheOtherBomb) {
    kc_keyboard[KC_TOGGLE_BOMB].value = KEY_X;
    // With no smart mine in stock the key must do nothing; with one, the same key switches the
    // proximity slot to it. Running 0 first also shows that the choice was off to begin with.
    for (const int smart_mines : {0, 1}) {
        local_player().secondary_ammo[SMART_MINE_INDEX] = smart_mines;
        test::tap_key(KEY_X);
        frame();
        EXPECT_EQ(Secondary_super_choice[PROXIMITY_INDEX], smart_mines > 0);
    }
}

TEST_F(Binding, ArrowsLeadToTheNextValueBox) {
    // Each case names the keys pressed from the first box and the index of the item where they
    // end. Right and then left returns to item 0, while up from the top comes out at the other end
    // of the screen.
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
    // The loop variable must be a reference, as the case number is worked out from its address
    // within the array.
    for (const auto& c : cases)
        EXPECT_EQ(item_reached(c.type, c.keys), c.item) << "case " << &c - cases;
}

TEST_F(Binding, DeleteUnbinds) {
    // No arrow is pressed first, so Delete acts on the first box, which is the first key for
    // pitching forward.
    on_screen(CONTROL_KEYBOARD, [] { hit({KEY_DELETE}); });
    EXPECT_EQ(kconfig_key_for_item(KC_PITCH_FORWARD), UNBOUND);
}

TEST_F(Binding, ControllerButtonsAndFreeAxesAreBound) {
    test::Controller.emplace();
    on_screen(CONTROL_GAMEPAD, [] {
        hit({KEY_ENTER});
        test::Controller->a = true;
        test::wait_pumps(3);
        hit({KEY_UP, KEY_ENTER});
        // The axes stay pushed once set, so axis 3 joins axis 1 instead of replacing it. Turning
        // still ends up with axis 3 and pitching keeps axis 1.
        for (const int axis : {1, 3}) {
            test::Controller->axes[axis] = FULL;
            test::wait_pumps(3);
        }
        hit({KEY_RIGHT, KEY_ENTER});
    });
    const auto& row = kconfig_settings[CONTROL_GAMEPAD];
    EXPECT_EQ(row[BUTTON_FIRE_PRIMARY], 10);
    // An axis item is followed by its inversion flag. Pitch reads axis 1 upright and turn reads
    // axis 3 inverted, the flag having been set by the last right and Enter.
    EXPECT_EQ((std::array<int, 4>{row[AXIS_PITCH], row[AXIS_PITCH + 1], row[AXIS_TURN],
                                  row[AXIS_TURN + 1]}),
              (std::array{1, 0, 3, 1}));
}

TEST_F(GameTest, EveryDeviceFliesTheShip) {
    test::Joysticks.resize(1);
    // The gamepad must stay last: its function empties Joysticks, and the joystick's function
    // writes to element 0, which has to exist.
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
             // Mouse movement is relative, so it has to be repeated for each frame, which is why
             // the loop below calls the function every time.
             test::move_mouse(on ? 30 : 0, 0);
             (on ? test::press_mouse_button : test::release_mouse_button)(MOUSE_LEFT);
         }},
        {CONTROL_JOYSTICK,
         [](bool on) {
             test::Joysticks[0] = {{on ? FULL : int16_t{}}, {on}};
         }},
        {CONTROL_GAMEPAD,
         [](bool on) {
             const int16_t amount = on ? FULL : 0;
             test::Joysticks.clear();
             test::Controller = {.axes = {amount}, .right_trigger = amount};
         }},
    };
    play(sample::corridor(3), [&] {
        for (const auto& device : devices) {
            SCOPED_TRACE(Control_type_names[device.type]);
            use_control_type(device.type);
            test::place_ship(1);
            const fix energy = local_player().energy;
            for (int frame = 0; frame < 12; ++frame) {
                device.turn_right_and_fire(true);
                test::wait_game_frames(1);
            }
            device.turn_right_and_fire(false);
            // Lets the ship coast with all inputs released before its heading is read, so that
            // nothing is held down when the next device takes over.
            test::wait_game_frames(10);
            // Turning right swings the forward vector towards positive x, and firing costs energy.
            // Together they show that both an axis and a button of the device arrived.
            EXPECT_GT(ConsoleObject->orient.fvec.x, 0.1_fix);
            EXPECT_LT(local_player().energy, energy);
        }
    });
}

}  // namespace
