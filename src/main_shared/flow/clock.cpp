#include "flow/clock.h"

#include <algorithm>

#include "platform/timer.h"

namespace {

constexpr fix SHORTEST_FRAME = F1_0 / 150;
constexpr fix LONGEST_FRAME = F1_0 / 5;  // beyond this the world slows rather than jumps

int timer_paused = 0;

// When the frame began. While the clock is stopped, how long it had run until then.
fix Frame_time_stamp = 0;

}  // namespace

void game_clock_stop() {
    if (timer_paused++ == 0)
        Frame_time_stamp = std::max(timer_fix_seconds() - Frame_time_stamp, 0);
}

void game_clock_start() {
    if (--timer_paused == 0)
        Frame_time_stamp = timer_fix_seconds() - Frame_time_stamp;
}

void game_clock_reset() {
    Frame_time_stamp = timer_paused > 0 ? 0 : timer_fix_seconds();
}

void frame_time_measure(int speed) {
    const fix now = timer_fix_seconds();
    Frame_time_unclamped = (now - Frame_time_stamp) * speed;
    Frame_time_stamp = now;
    FrameTime = std::clamp(Frame_time_unclamped, SHORTEST_FRAME, LONGEST_FRAME);
}
