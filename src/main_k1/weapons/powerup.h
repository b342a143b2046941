// The first game's powerups.
#pragma once

#include "main_shared/weapons/powerup.h"

void powerup_grant_full_arsenal(int quantity);
