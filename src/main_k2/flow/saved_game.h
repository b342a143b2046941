// Saved games, and the saved levels on either side of a secret exit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "misc/fixed_text.h"

constexpr char BASE_LEVEL_FILE[] = "secret.sgb";
constexpr char SECRET_LEVEL_FILE[] = "secret.sgc";

enum save_kind { SAVE_ORDINARY, SAVE_BASE_LEVEL, SAVE_SECRET_LEVEL };

enum restore_kind {
    RESTORE_ORDINARY,
    RESTORE_KEEPING_SHIP,  // through a secret level's door, either way
    RESTORE_AFTER_DEATH,   // back from a secret level, in a new ship
};

using save_description = FixedText<19>;

struct save_slot {
    int number;  // from 1
    std::string file_name;
    save_description description;
};

// Ties together the files of one cooperative save.
inline int State_game_id;

// Without a file name the player chooses a slot.
bool state_save_game(bool between_levels, save_kind kind, const char* file_name);
bool state_restore_game(bool in_game, restore_kind kind, const char* file_name);

// Stops the game clock itself while it works.
bool state_save_to_file(std::string_view file_name, const save_description& description, bool between_levels);
bool state_restore_all_sub(std::string_view file_name, bool keep_players, restore_kind kind);

std::optional<save_slot> state_choose_save_slot(bool multiplayer);
std::optional<save_slot> state_choose_restore_slot(bool multiplayer);

// 0 when the file is no saved game.
int state_read_game_id(std::string_view file_name);

void state_set_secret_return_position();
