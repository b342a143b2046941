// The game sound numbers that only the first game's code names.
#pragma once

#include "main_shared/data/sound_numbers.h"

constexpr int SOUND_BOSS_DYING = 185;
