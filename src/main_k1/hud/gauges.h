// The first game's gauges.
#pragma once

#include "main_shared/hud/gauges.h"

// In team and cooperative games: the callsign of the ship under the reticle.
inline bool Show_reticle_name;

// What is being typed, the demo's state, the countdown, and then the whole HUD.
void draw_hud_texts();
