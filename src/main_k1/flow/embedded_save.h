// The oldest pilot files hold their pilot's saved games.
#pragma once

#include <array>
#include <cstdint>

#include "misc/fixed_text.h"

// As it was read: nothing in it has been checked.
struct embedded_save {
    FixedText<20> description;               // empty in an unused slot
    std::array<uint8_t, 124> player_record;  // in its padded form
    int difficulty;
    int primary_weapon, secondary_weapon;
    int next_level;
};

// Writes it out as a saved game of the local pilot, into a slot that has no file yet.
bool pilot_convert_saved_game(int slot, const embedded_save& save);

// True when the slot's file is the one that writing it out made.
bool pilot_saved_game_holds(int slot, const embedded_save& save);
