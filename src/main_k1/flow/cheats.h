// The first game's own cheats.
#pragma once

#include "main_shared/flow/cheats.h"

inline bool Turbo_cheat;
