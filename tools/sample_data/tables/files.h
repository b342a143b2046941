// Lays the tables out in the games' file formats.
#pragma once

#include "sample_data/tables/records.h"

namespace sample {

// The second game: its tables, its bitmaps, and the extras of the hoard game.
Bytes ham_file(const Tables& tables);
Bytes bitmap_file(const Tables& tables);
Bytes hoard_file();

// The first game keeps tables, bitmaps and sounds in one file.
Bytes first_game_file(const Tables& tables);

}  // namespace sample
