// The first game's sequence of levels.
#pragma once

#include "main_shared/flow/levels.h"

void level_load(int level);
