// The words of the game text table.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sample {

// One line of the table, or a run of lines separated by '|'. Line breaks in a text are placed so
// that its box fits a screen 320 pixels wide.
struct Wording {
    int number;
    std::string_view text;
};

// A table of `count` lines, the unused ones empty. Throws when a line is worded twice.
std::string compose_text_file(int count, std::span<const Wording> common,
                              std::span<const Wording> own);

// The contents of "vorlune.tex".
std::string first_game_text_file();
std::string second_game_text_file();

}  // namespace sample
