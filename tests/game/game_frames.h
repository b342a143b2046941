// The world's frames without their pictures, for scripts that need much game time.
#pragma once

#include <string>

#include "flow/clock.h"
#include "flow/game_loop.h"
#include "flow/player.h"
#include "game/game_test.h"
#include "hud/messages.h"

namespace test {

constexpr int SIMULATION_RATE = 30;

// The ship's shields are topped up first: its death would need the game loop.
inline void simulate_frame(bool read_controls = false, int frame_rate = SIMULATION_RATE) {
    local_player().shields = 200.0_fix;
    advance_clock(1.0 / frame_rate);
    Frame_counter++;
    game_frame(false, read_controls);
}

// False when the time ran out first.
inline bool simulate_until(auto&& done, double seconds) {
    for (int frame = 0; frame < seconds * SIMULATION_RATE; frame++) {
        if (done())
            return true;
        simulate_frame();
    }
    return done();
}

inline void simulate(double seconds) {
    simulate_until([] { return false; }, seconds);
}

inline bool hud_says(std::string_view text) {
    return Hud_messages.count > 0 && Hud_messages.newest().view().ends_with(text);
}

}  // namespace test
