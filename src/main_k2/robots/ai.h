// What only the second game's robots do.
#pragma once

#include "main_shared/robots/ai.h"

inline int Ai_player_seg;

// The object whose view the robots last noticed: they chase it when it is a guided missile.
inline int Robots_target_missile = -1;

// Once a frame, before the objects move.
void ai_track_player();

void robot_start_dying(object& robot);
