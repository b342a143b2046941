// Saving and restoring a cooperative game on every machine at once.
#pragma once

#include <cstddef>
#include <string>

#include "misc/fixed_text.h"

constexpr size_t SAVE_MESSAGE_DESCRIPTION = 20;

// Here the slots count from 0.
std::string multi_save_file_name(int slot);
void multi_on_save_game(int slot, int game_id,
                        const FixedText<SAVE_MESSAGE_DESCRIPTION>& description);
// Each game's own.
void multi_on_restore_game(int slot, int game_id);

// Only the second game can ask.
void multi_request_save();
void multi_request_restore();
