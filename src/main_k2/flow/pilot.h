// The second game's own preferences.
#pragma once

#include "main_shared/flow/pilot.h"

inline int Pilot_screen_mode_row;
inline bool Reticle_on = true;
inline bool Missile_view_on = true;
inline bool Headlight_on_when_picked_up;
inline bool Guided_in_main_view;
inline bool Escort_hot_keys = true;
inline bool Automap_always_hires;

// Kept in the pilot file with a check value; if that does not fit, both start again at 0.
inline int Lifetime_kills;
inline int Lifetime_deaths;
