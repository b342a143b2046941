// The local player's controls, turned into thrust.
#pragma once

#include "world/object.h"

void player_apply_flight_controls(object& ship);
