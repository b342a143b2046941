// The first game's multiplayer frame work.
#pragma once

#include "main_shared/multi/multi.h"

// The players may settle on the other exit. Non-zero when the game is to end.
int multi_end_level_exchange(bool& secret);
