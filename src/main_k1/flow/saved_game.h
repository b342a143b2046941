// The first game's saved games.
#pragma once

#include <string_view>

#include "main_shared/flow/saved_game.h"

// The player chooses the slot. A game saved between levels goes on with the next one's briefing.
bool state_save_game(bool between_levels);
bool state_restore_game(bool in_game);

// A file that cannot be restored changes nothing. Without `keep_game` a new single-player game
// starts around it.
bool state_restore_all_sub(std::string_view file_name, bool keep_game);
