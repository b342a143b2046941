// The first game's sequence of levels.
#pragma once

#include "main_shared/flow/levels.h"

void level_load(int level);
void level_setup(int level, bool page_in);
void level_start_with_briefing(int level);

// True when the game has ended.
bool level_advance(bool secret);
