// Lights and monitors that a blast shatters.
#pragma once

#include "world/object.h"

void explosion_break_glass(const object& source, fix radius);
