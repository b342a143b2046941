// The inventory that a dead ship scatters.
#pragma once

#include "world/object.h"

void player_drop_inventory(object& ship);
