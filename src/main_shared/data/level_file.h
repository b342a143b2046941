// Reading a level file into the world's tables.
#pragma once

#include <string_view>

#include "misc/fixed_text.h"

inline FixedText<35> Current_level_name;
inline int Level_robot_count;  // placed in the file

// 0 on success, 2 when the mine is damaged, 3 when the game data is.
int load_level(std::string_view name);
