// Each game's own steps in breaking a model into its pieces.
#pragma once

#include "world/object.h"

bool submodel_leaves_debris(const object& obj, int submodel);

// Gives a new piece its spin and its lifetime.
void debris_set_tumbling(object& debris);
