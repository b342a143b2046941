// How finely the system times a sleep.
#pragma once

// As finely as it can, for the rest of the run.
void os_raise_timer_resolution();
