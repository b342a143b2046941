// The second game's own settings.
#pragma once

#include "main_shared/flow/config.h"

inline bool MovieHires = true;
