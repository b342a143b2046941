/*
 * Checks clock readings in fixed point, 65536 to the second, and waits measured from a mark.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include "support/clock.h"

namespace {

TEST(Timer, SecondsPassThroughSinglePrecisionAndWrap) {
    test::set_clock_step_us(0);
    // Time is cut to whole milliseconds, so 0.0009 s is 0. Near 600 s single precision moves in
    // steps of 4/65536, which turns 39321665 into 39321664. 32768 s overflows to the lowest value,
    // and 65537 s wraps round to one second.
    const std::pair<double, fix> cases[] = {
        {0.0009, 0},         {0.001, 65},        {1.5, 98304},
        {600.001, 39321664}, {32768, INT32_MIN}, {65537, F1_0},
    };
    for (const auto& [seconds, expected] : cases) {
        // Starts on a whole millisecond, or 0.0009 s could cross into the next one and read as 65.
        test::advance_clock_us(1000 - test::clock_us() % 1000);
        timer_start_clock();
        test::advance_clock(seconds);
        EXPECT_EQ(timer_fix_seconds(), expected) << seconds;
    }
    test::set_clock_step_us(10);
}

TEST(Timer, WaitingEndsAtTheMarkPlusThePeriod) {
    const uint64_t mark = timer_set_mark();
    test::advance_clock_us(4000);
    EXPECT_NEAR(timer_wait_from_mark(14286) - mark, 14286 + 5, 5);

    const uint64_t already_late = test::clock_us();
    // The deadline has already passed, so the call returns at once instead of waiting another
    // period.
    EXPECT_LT(timer_wait_from_mark(14286) - already_late, 100U);
}

}  // namespace
