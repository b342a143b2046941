// Game time, which stands still while a menu shows.
#pragma once

#include "vecmat/fix.h"

inline fix FrameTime;
inline fix Frame_time_unclamped;
inline fix Game_clock;
inline int Frame_counter;
inline int Frame_rate_limit = 30;

// Stops nest.
void game_clock_stop();
void game_clock_start();

// The next frame's time counts from now.
void game_clock_reset();

// Sets FrameTime from the time since the last call. A speed above 1 makes the world hurry.
void frame_time_measure(int speed = 1);

inline int frame_period_us() {
    return 1'000'000 / Frame_rate_limit;
}

// Stops the clock for as long as it lives.
class ClockPause {
public:
    ClockPause() { game_clock_stop(); }
    ~ClockPause() { game_clock_start(); }
    ClockPause(const ClockPause&) = delete;
    ClockPause& operator=(const ClockPause&) = delete;
};
