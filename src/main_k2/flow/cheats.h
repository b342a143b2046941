// The second game's own cheats.
#pragma once

#include "main_shared/flow/cheats.h"

inline bool Head_picture_cheat;
inline bool Ramming_cheat;
inline bool Bouncing_weapons_cheat;
inline bool Robots_fight_robots;

// Switches them off, but remembers that they were used.
void cheats_effects_off();
