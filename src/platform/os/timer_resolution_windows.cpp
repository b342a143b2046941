#include <windows.h>

// The multimedia header needs the main one first.
#include <mmsystem.h>

#include "platform/os/timer_resolution.h"

void os_raise_timer_resolution() {
    TIMECAPS limits{};
    if (timeGetDevCaps(&limits, sizeof limits) == MMSYSERR_NOERROR)
        timeBeginPeriod(limits.wPeriodMin);
}
