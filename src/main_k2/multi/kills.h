// Time limits and names over ships.
#pragma once

#include "main_shared/multi/kills.h"

inline bool Player_names_shown;

// The local player's last death was his own or his team's doing.
inline bool Killed_by_teammate;

void multi_time_limit_reached();
bool multi_everyone_alive();
