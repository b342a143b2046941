// The second game's pause.
#pragma once

#include "main_shared/flow/keys.h"

inline bool Pause_active;
