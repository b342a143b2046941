// A script's hands on the default keys. The same seed gives the same moves on every system.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

#include "platform/key_codes.h"
#include "support/driver.h"
#include "support/input.h"

namespace test {

class RandomPilot {
public:
    explicit RandomPilot(uint32_t seed) : dice_(seed) {}

    int below(size_t limit) { return static_cast<int>(dice_() % limit); }
    int one_of(std::initializer_list<int> choices) {
        return choices.begin()[below(choices.size())];
    }

    // Thrusts, turns and fires for up to a second.
    void fly() {
        const int thrust = one_of({KEY_A, KEY_A, KEY_A, KEY_Z, KEY_S});
        const int turn =
            one_of({KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_Q, KEY_PAD_1, KEY_A, KEY_A});
        const int fire = one_of({KEY_LCTRL, KEY_LCTRL, KEY_LCTRL, KEY_SPACE, KEY_F, KEY_B});
        for (const int key : {thrust, turn, fire})
            press_key(key);
        wait_seconds(0.1 * (1 + below(10)));
        for (const int key : {thrust, turn, fire})
            release_key(key);
    }

private:
    std::mt19937 dice_;
};

}  // namespace test
