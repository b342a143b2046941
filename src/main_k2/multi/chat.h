// What the chat commands set.
#pragma once

#include "main_shared/multi/chat.h"
#include "vecmat/fix.h"

inline bool Name_returning = true;  // whether this game tells a browser who is playing
inline fix Ping_start_time;         // 0 while no ping is out
