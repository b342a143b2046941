/*
 * Holds a frame until its due time, then moves that time on by one period, so lateness is made up
 * and does not add up.
 */
#include "mve/timer.h"

#include "platform/timer.h"

namespace {

constexpr int64_t SPIN_MARGIN_US = 2000;

int64_t mve_timer_us() {
    return static_cast<int64_t>(timer_now_us());
}

}  // namespace

void MveTimer::set_period(int64_t period_us) {
    if (period_us_)
        return;
    period_us_ = period_us;
    stop();
}

void MveTimer::start_if_stopped() {
    if (!next_frame_us_)
        next_frame_us_ = mve_timer_us() + period_us_.value_or(0);
}

void MveTimer::wait_for_frame() {
    start_if_stopped();
    // Sleeps short by the margin; the loop below spins through the rest.
    timer_delay_us(*next_frame_us_ - mve_timer_us() - SPIN_MARGIN_US);
    while (mve_timer_us() < *next_frame_us_) {
    }
    *next_frame_us_ += period_us_.value_or(0);
}
