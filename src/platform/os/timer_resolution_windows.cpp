#include <windows.h>

// The multimedia header needs the main one first.
#include <mmsystem.h>

#include "platform/os/timer_resolution.h"

namespace {

constexpr UINT USUAL_FINEST_MS = 1;  // when the system will not say

}  // namespace

void os_raise_timer_resolution() {
    TIMECAPS limits{};
    timeBeginPeriod(timeGetDevCaps(&limits, sizeof limits) == MMSYSERR_NOERROR ? limits.wPeriodMin
                                                                               : USUAL_FINEST_MS);
}
