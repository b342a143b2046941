// The virtual clock. A sleep moves it at once, and so does every reading by a little, which ends
// loops that spin on it. Threads that the program starts itself live on the real clock.
#pragma once

#include <cstdint>

namespace test {

// Without moving the clock.
uint64_t clock_us();
void advance_clock_us(int64_t us);
void advance_clock(double seconds);

// How far a reading moves the clock; 10 at first. With 0, times are exact but spinning never ends.
void set_clock_step_us(int64_t us);

// Puts the calling thread on the virtual clock. It must take turns with the main thread.
void use_virtual_clock();

}  // namespace test
