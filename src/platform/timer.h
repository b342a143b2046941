// The clock, sleeping and frame pacing.
#pragma once

#include <cstdint>

#include "vecmat/fix.h"

// Called once, before any other thread starts.
void timer_start_clock();

// The game's time base: seconds since timer_start_clock, in steps of a millisecond. It turns
// negative after 32768 seconds, so compare differences.
fix timer_fix_seconds();

// The same clock in eighteenths of a second.
int timer_ticks_18hz();

// Monotonic. These three are for any thread; a delay of 0 or less returns at once.
uint64_t timer_now_us();
void timer_delay_us(int64_t us);
void timer_delay_ms(int ms);

// Frame pacing, for the main thread. Both answer the time at which they return; waiting does not
// move the mark.
uint64_t timer_set_mark();
uint64_t timer_wait_from_mark(int64_t period_us);

// Sleeps for most of the way and spins for the rest, since a sleep may overshoot.
uint64_t timer_wait_until(uint64_t deadline);
