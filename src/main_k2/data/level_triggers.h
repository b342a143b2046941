// The triggers of a level file, in their three layouts.
#pragma once

#include "data/level_parts.h"

void level_read_triggers(ByteReader& in, const game_fileinfo& info);

// Tells each wall which trigger controls it.
void level_tie_walls_to_triggers();
