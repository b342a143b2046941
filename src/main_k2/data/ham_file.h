// The files that fill, extend and replace the data tables.
#pragma once

#include <string>
#include <string_view>

// Puts every table back to the base data. False when the file is missing or of another version.
bool ham_read_file();

enum extra_ham_kind { EXTRA_HAM_PLAIN = 1, EXTRA_HAM_WITH_HEADER = 2 };

// Appends a mission's own weapons, robots and models. A missing file appends nothing.
void mission_read_extra_ham(std::string_view name, extra_ham_kind kind);

// Takes back the previous level's robot replacements and applies this level's, if it has any.
void level_read_hxm(std::string_view level_name);

// Only takes them back. Entries that they did not touch stay as they are.
void level_undo_hxm();

// The level whose replacements are in the tables, empty when none are.
std::string level_hxm_in_use();
