// Saved games.
#pragma once

// The player chooses the slot.
bool state_save_game(bool between_levels);
bool state_restore_game(bool in_game);
