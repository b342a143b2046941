// The first game's launchers.
#pragma once

#include "main_shared/weapons/firing.h"

void player_fire_secondary();
