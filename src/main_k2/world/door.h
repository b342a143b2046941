// Doors that triggers close.
#pragma once

#include "main_shared/world/door.h"

void door_close(int segnum, int sidenum);
