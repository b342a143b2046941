// The data tables at the start of the first game's PIG file.
#pragma once

#include "data/data_file.h"

// Reads and checks them. All but the models are stored at their full size, whatever their counts.
void game_tables_read_from_pig(DataFile& file);
