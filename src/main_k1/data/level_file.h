// The first game's level files.
#pragma once

#include "main_shared/data/level_file.h"

// Without loading the level. 0 when the file is missing, is no level, or cannot be read as far as
// its game data.
int level_segment_count(std::string_view name);
