#include "platform/os/timer_resolution.h"

// Sleeps are already far finer than a millisecond.
void os_raise_timer_resolution() {}
