// Which doors robots get through.
#pragma once

#include "main_shared/robots/route_search.h"

// The side of the segment with a closed door that anyone may open, or -1.
int ai_door_side(int segnum);
