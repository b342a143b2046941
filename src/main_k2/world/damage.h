// The end of the game at the final boss's death.
#pragma once

#include "main_shared/world/damage.h"

inline bool Final_boss_dead;

// How squarely a boss's weak spot must be hit, as a dot product.
inline fix Boss_weak_spot_dot;

// It explodes, or begins to die in its own way.
void robot_meet_its_end(object& robot);

void final_boss_killed();
void final_boss_end_countdown();
