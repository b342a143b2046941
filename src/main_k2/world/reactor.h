// The second game's countdown, which needs no station and can be lengthened.
#pragma once

#include "main_shared/world/reactor.h"

inline fix Reactor_countdown_time;
inline int Reactor_total_countdown;  // seconds

void reactor_countdown_frame();
void reactor_extend_countdown();
// The file holds the time left, but not the time that the countdown began with.
void reactor_countdown_restored();
