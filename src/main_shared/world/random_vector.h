// A random direction, drawn from the game's one generator.
#pragma once

#include "vecmat/vecmat.h"

vm_vector vec_random_unit();
