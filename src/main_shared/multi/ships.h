// The steps that each game's multi_level_setup is made of.
#pragma once

#include "world/object.h"

// Of cloaks, and of invulnerabilities.
constexpr int MOST_OF_A_RARE_POWERUP = 3;

void multi_prepare_ships();

// These two leave a cooperative game alone.
void multi_remove_campaign_objects();
void multi_replace_hostages();

void powerup_change_kind(object& powerup, int powerup_id);
void multi_finish_level_setup();
