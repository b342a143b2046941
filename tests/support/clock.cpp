/*
 * Replaces the platform timer with a counter for the main thread and for threads that take turns
 * with it, while other threads get the real steady clock and real sleeps. The counter has no lock,
 * so taking turns is what keeps it consistent.
 */
#include "support/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/device.h"
#include "platform/timer.h"
#include "support/music.h"

namespace {

// Set during static initialization, which runs on the main thread.
const std::thread::id Main_thread = std::this_thread::get_id();
thread_local bool Takes_turns_with_main = false;

uint64_t Now_us = 0;
int64_t Step_us = 10;

bool on_virtual_clock() {
    return Takes_turns_with_main || std::this_thread::get_id() == Main_thread;
}

}  // namespace

namespace test {

uint64_t clock_us() {
    return Now_us;
}

void advance_clock_us(int64_t us) {
    const uint64_t goal = Now_us + std::max<int64_t>(us, 0);
    run_audio_threads_until(goal);
    // The audio threads may have moved the clock past the goal, and it must not go back.
    Now_us = std::max(Now_us, goal);
}

void advance_clock(double seconds) {
    advance_clock_us(std::llround(seconds * 1e6));
}

void set_clock_step_us(int64_t us) {
    Step_us = us;
}

void use_virtual_clock() {
    Takes_turns_with_main = true;
}

}  // namespace test

uint64_t timer_now_us() {
    using namespace std::chrono;
    if (on_virtual_clock())
        return Now_us += Step_us;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void timer_delay_us(int64_t us) {
    if (on_virtual_clock())
        test::advance_clock_us(us);
    else
        std::this_thread::sleep_for(std::chrono::microseconds(us));
}

void device_raise_timer_resolution() {}
