// Saved games, and the saved levels on either side of a secret exit.
#pragma once

#include <string_view>

#include "main_shared/flow/saved_game.h"

constexpr char BASE_LEVEL_FILE[] = "secret.sgb";
constexpr char SECRET_LEVEL_FILE[] = "secret.sgc";

enum save_kind { SAVE_ORDINARY, SAVE_BASE_LEVEL, SAVE_SECRET_LEVEL };

enum restore_kind {
    RESTORE_ORDINARY,
    RESTORE_KEEPING_SHIP,  // through a secret level's door, either way
    RESTORE_AFTER_DEATH,   // back from a secret level, in a new ship
};

// Without a file name the player chooses a slot.
bool state_save_game(bool between_levels, save_kind kind, const char* file_name);
bool state_restore_game(bool in_game, restore_kind kind, const char* file_name);

bool state_restore_all_sub(std::string_view file_name, bool keep_players, restore_kind kind);

// Whether a single-player restore of the file would go ahead. The whole file is checked against
// the level that it names, and the running game is left as it was; the player is told what is
// wrong with it.
bool state_restore_is_sound(std::string_view file_name);

// 0 when the file is no saved game.
int state_read_game_id(std::string_view file_name);
// The level that the file holds; 0 when it is no saved game.
int state_read_level(std::string_view file_name);

void state_set_secret_return_position();
