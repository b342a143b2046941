// The first game's gauges.
#pragma once

#include "main_shared/hud/gauges.h"

// In team and cooperative games: the callsign of the ship under the reticle.
inline bool Show_reticle_name;
