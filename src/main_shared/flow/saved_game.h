// Saved games.
#pragma once

#include <optional>
#include <string_view>

#include "flow/save_slots.h"

constexpr char SAVE_FAILED_MESSAGE[] = "Error writing savegame.\nPossibly out of disk\nspace.";

// Ties together the files of one cooperative save.
inline int State_game_id;

// Stops the game clock itself while it works.
bool state_save_to_file(std::string_view file_name, const save_description& description,
                        bool between_levels);

std::optional<save_slot> state_choose_save_slot(bool multiplayer);
std::optional<save_slot> state_choose_restore_slot(bool multiplayer);
