// The second game remembers long path distances for a while.
#pragma once

#include "main_shared/world/path_distance.h"

void path_distance_cache_flush();
