// The local player's controls, turned into thrust.
#pragma once

#include "world/object.h"

// Each game's own.
void player_apply_flight_controls(object& ship);

// Finishes the job once the ship's rotational thrust and this forward thrust are known, both in
// seconds of full deflection.
void ship_apply_thrust(object& ship, fix forward);
