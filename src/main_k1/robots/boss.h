// The first game's bosses.
#pragma once

#include "main_shared/robots/boss.h"

inline bool Boss_hit_this_frame;
inline bool Boss_been_hit;

void boss_clear_hit_flag();

enum boss_kind { BOSS_TELEPORTS = 1, BOSS_GATES_ROBOTS_IN };  // as a robot type's boss_flag

void boss_frame(object& boss);
void boss_super_frame(object& boss, fix distance, int visibility);
