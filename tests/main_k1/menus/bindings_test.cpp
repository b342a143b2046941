// The first game's own binding screens.
#include <set>

#include "flow/cheats.h"
#include "main_shared/menus/controls_test.h"

namespace {

TEST_F(Reading, TurboDoublesWhatKeysDo) {
    Turbo_cheat = true;
    test::press_key(KEY_LEFT);
    frame();
    // Left counts as negative. The expected value is twice what the key gives without the cheat,
    // so a turbo that did nothing would be off by FRAME / 8.
    EXPECT_NEAR(Controls.heading, -FRAME / 4, 40);
}

TEST_F(Binding, EachArrowMakesARoundOfAllItems) {
    for (const int type : {CONTROL_KEYBOARD, CONTROL_JOYSTICK, CONTROL_MOUSE}) {
        const std::span<const kc_item> items = kconfig_table_of(type);
        for (const auto link : {&kc_item::up, &kc_item::down, &kc_item::left, &kc_item::right}) {
            std::set<int> visited;
            // Follows one arrow from item 0 until an item comes up twice. If the links closed too
            // early, some items would never be visited and the set would be smaller than the
            // table.
            for (int item = 0; visited.insert(item).second;)
                item = items[item].*link;
            EXPECT_EQ(visited.size(), items.size()) << "type " << type;
        }
    }
    // Pins a few steps down to exact items, because a round could be complete and still run in the
    // wrong order.
    EXPECT_EQ(item_reached(CONTROL_KEYBOARD, {KEY_UP}), 43);
    EXPECT_EQ(item_reached(CONTROL_KEYBOARD, {KEY_LEFT, KEY_DOWN}), 24);
    EXPECT_EQ(item_reached(CONTROL_JOYSTICK, {KEY_UP, KEY_UP, KEY_LEFT}), 25);
    EXPECT_EQ(item_reached(CONTROL_MOUSE, {KEY_UP}), 12);
}

TEST_F(Binding, AJoystickAxisIsTakenFromItsOldActionAndDeleteDoesNothing) {
    test::Joysticks.resize(1);
    const auto& row = kconfig_settings[CONTROL_GAMEPAD];
    on_screen(CONTROL_GAMEPAD, [] {
        // Delete must leave the first binding alone, so fire stays on button 5. Up then goes to
        // another item, and Enter makes it wait for an axis.
        hit({KEY_DELETE, KEY_UP, KEY_ENTER});
        test::Joysticks[0].axes[1] = FULL;
        test::wait_pumps(3);
    });
    // Axis 1 belonged to the pitch. An axis serves one action only, so the turn gets it and the
    // pitch is left unbound.
    EXPECT_EQ((std::array<int, 3>{row[BUTTON_FIRE_PRIMARY], row[AXIS_PITCH], row[AXIS_TURN]}),
              (std::array<int, 3>{5, UNBOUND, 1}));

    on_screen(CONTROL_GAMEPAD, [] { hit({KEY_CTRLED | KEY_R}); });
    EXPECT_EQ(row, default_kconfig_settings[CONTROL_GAMEPAD]);
}

}  // namespace
