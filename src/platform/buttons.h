// What keys, mouse buttons and joystick buttons have in common.
#pragma once

#include <array>
#include <utility>

#include "vecmat/fix.h"

struct button_state {
    bool down = false;
    int press_count = 0;
    fix went_down = 0;
    fix held_time = 0;

    void release(fix now) {
        if (std::exchange(down, false))
            held_time += now - went_down;
    }

    int take_press_count() { return std::exchange(press_count, 0); }

    // While the button is down, time from earlier presses waits until it is up again.
    fix take_held_time(fix now) {
        return down ? now - std::exchange(went_down, now) : std::exchange(held_time, 0);
    }
};

// Button numbers come from the player's bindings, so any number may be asked for.
template <int Count>
class button_table {
public:
    // A number outside the table names a button that is never touched.
    button_state& operator[](int number) {
        return number >= 0 && number < Count ? buttons_[number] : unknown_ = {};
    }

    void clear() { buttons_ = {}; }

private:
    std::array<button_state, Count> buttons_{};
    button_state unknown_;
};
