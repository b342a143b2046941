/*
 * Measures game time from Start_ms, which timer_start_clock() sets, and paces frames from
 * Frame_mark_us, which timer_set_mark() sets. Waits sleep first and spin at the end.
 */
#include "platform/timer.h"

#include "platform/device.h"

namespace {

// A sleep can overshoot, so the end of a frame's wait is spent spinning.
constexpr int64_t SPIN_US = 2000;

uint64_t Start_ms = 0;
uint64_t Frame_mark_us = 0;

uint64_t now_ms() {
    return timer_now_us() / 1000;
}

}  // namespace

void timer_start_clock() {
    Start_ms = now_ms();
    device_raise_timer_resolution();
}

fix timer_fix_seconds() {
    const auto seconds = static_cast<float>(static_cast<double>(now_ms() - Start_ms) / 1000);
    return static_cast<fix>(static_cast<int64_t>(seconds * F1_0));
}

int timer_ticks_18hz() {
    // Multiplies before dividing to keep the fraction: 500 ms gives 9000 / 1000 = 9 ticks.
    return static_cast<int>((now_ms() - Start_ms) * 18 / 1000);
}

void timer_delay_ms(int ms) {
    timer_delay_us(int64_t{ms} * 1000);
}

uint64_t timer_set_mark() {
    Frame_mark_us = timer_now_us();
    return Frame_mark_us;
}

uint64_t timer_wait_from_mark(int64_t period_us) {
    return timer_wait_until(Frame_mark_us + period_us);
}

uint64_t timer_wait_until(uint64_t deadline) {
    // Signed, so a deadline already past gives a negative number and no sleep, not a huge wait.
    const auto remaining = static_cast<int64_t>(deadline - timer_now_us());
    if (remaining > SPIN_US)
        timer_delay_us(remaining - SPIN_US);

    uint64_t now = timer_now_us();
    while (now < deadline)
        now = timer_now_us();
    return now;
}
