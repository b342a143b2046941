// Fixtures for reading the controls and for the binding screens.
#pragma once

#include <algorithm>

#include "flow/clock.h"
#include "flow/controls.h"
#include "game/front_end_test.h"
#include "menus/controls_menu.h"
#include "platform/platform.h"

constexpr int16_t FULL = 32767;  // deflection

// Setting the type alone leaves the item tables as they are, which suits tests that fill them by
// hand. This also loads the bindings of the type.
inline void use_control_type(int type) {
    Config_control_type = type;
    kconfig_load_type_bindings();
}

class Reading : public FrontEndTest {
protected:
    static constexpr fix FRAME = 0.125_fix;

    static void frame(double seconds = 0.125) {
        // FrameTime stays at FRAME however far the clock moves. The first pump takes in new
        // presses before the clock advances, so that they count as held for the whole step.
        FrameTime = FRAME;
        plat_pump_events();
        test::advance_clock(seconds);
        plat_pump_events();
        kconfig_read_controls();
    }
};

class Binding : public FrontEndTest {
protected:
    static void on_screen(int type, const Script& steps) {
        if (type != CONTROL_KEYBOARD)
            use_control_type(type);
        script([type] { kconfig_run(type, "Title"); },
               [&] {
                   steps();
                   // This closes the screen, so the steps must not leave a prompt waiting.
                   hit({KEY_ESC});
               });
    }

    static void hold(int key) {
        test::hold_key(key, 0.1);
        test::wait_pumps(2);
    }

    // Where these keys lead from the first item.
    static int item_reached(int type, const std::vector<int>& keys) {
        // With zeros everywhere, the one item that Ctrl+D clears can be found by its UNBOUND
        // value.
        for (auto& row : kconfig_settings)
            row.fill(0);
        on_screen(type, [&] {
            hit(keys);
            hit({KEY_CTRLED | KEY_D});
        });
        const auto& row = kconfig_settings[type];
        return static_cast<int>(std::ranges::find(row, UNBOUND) - row.begin());
    }
};
