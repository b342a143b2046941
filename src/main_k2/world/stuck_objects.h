// Flares do not outlast the start of a level.
#pragma once

#include "main_shared/world/stuck_objects.h"

void stuck_objects_release();
