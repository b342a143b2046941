// Hostages.
#pragma once

#include "world/object.h"

void draw_hostage_object(const object& hostage);
// Credits the local player; takes no object, so removes none.
void rescue_hostage();
