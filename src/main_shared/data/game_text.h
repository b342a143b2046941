// The game text table: the numbered lines that menus, messages and the HUD are worded from.
#pragma once

#include <string>
#include <vector>

#include "data/text_numbers.h"
#include "misc/text.h"

inline std::vector<std::string> Game_text;

// Reads `count` lines from "vorlune.tex" (or the file named by "-text"), else from the scrambled
// "vorlune.txb". A missing or short file and an unknown escape are fatal.
void text_load(int count = GAME_TEXT_COUNT);

// Empty for a number outside the table. The texts are data: never use one as a printf format.
const char* game_text(int number);

// For the few texts that have a place for a value. One whose conversion does not suit the value
// comes back as it stands.
std::string game_text_format(int number, const auto& value) {
    return text_format_checked(game_text(number), value);
}
