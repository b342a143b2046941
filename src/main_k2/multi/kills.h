// Kill goals, time limits and names over ships.
#pragma once

#include "main_shared/multi/kills.h"

inline bool Player_names_shown;

constexpr int KILLS_PER_GOAL_STEP = 5;
constexpr fix ANNOUNCEMENT_VOLUME = 2.0_fix;

void multi_time_limit_reached();
// This machine's clock is about to end the level, though another's may have done so already.
bool multi_time_limit_near();
bool multi_everyone_alive();
