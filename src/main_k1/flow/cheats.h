// The first game's own cheats.
#pragma once

#include "main_shared/flow/cheats.h"

inline bool Turbo_cheat;
inline bool Ghost_cheat;  // the ship flies through doors and walls between segments

// Every robot that is shot takes on this texture.
inline bool Robot_texture_cheat;
inline int Robot_texture_cheat_number;
