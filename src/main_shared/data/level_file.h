// Reading a level file into the world's tables.
#pragma once

#include <string_view>

#include "misc/fixed_text.h"

inline FixedText<35> Current_level_name;
inline int Level_robot_count;  // placed in the file

// 0 on success, else the number that the error message gives. The second game tells a damaged mine
// (2) from damaged game data (3). A failed load leaves the world's tables unusable, and ends
// nothing.
int load_level(std::string_view name);
// Why the last load failed, when the reader could tell: "Level file doesn't have BLVL signature."
std::string_view level_load_failure();
