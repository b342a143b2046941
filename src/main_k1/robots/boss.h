// The first game's bosses.
#pragma once

#include "main_shared/robots/boss.h"

inline bool Boss_hit_this_frame;
inline bool Boss_been_hit;

void boss_clear_hit_flag();
