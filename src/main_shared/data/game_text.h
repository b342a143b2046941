// The game text table: the numbered lines that menus, messages and the HUD are worded from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/text_numbers.h"

inline std::vector<std::string> Game_text;

// Reads `count` lines from "vorlune.tex" (or the file named by "-text"), else from the scrambled
// "vorlune.txb". A missing or short file and an unknown escape are fatal.
void text_load(int count = GAME_TEXT_COUNT);

// Empty for a number outside the table. The texts are data: never use one as a printf format.
const char* game_text(int number);

// For the few texts that have a place for a value: the first "%s", or the first "%d" or "%i", is
// replaced and "%%" is a percent sign. Any other conversion is shown as it stands.
std::string game_text_format(int number, std::string_view value);
std::string game_text_format(int number, int value);
