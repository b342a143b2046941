/*
 * Time and sleeping, on a clock that never runs backwards.
 */
#include <chrono>
#include <thread>

#include "platform/device.h"
#include "platform/os/timer_resolution.h"
#include "platform/timer.h"

using std::chrono::microseconds;
using std::chrono::steady_clock;

uint64_t timer_now_us() {
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void timer_delay_us(int64_t us) {
    // Zero returns at once, which lets the hardware music loop poll its clock.
    if (us > 0)
        std::this_thread::sleep_until(steady_clock::now() + microseconds(us));
}

void device_raise_timer_resolution() {
    os_raise_timer_resolution();
}
