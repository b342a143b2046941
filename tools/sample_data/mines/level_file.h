// A mine as the bytes of a level file.
#pragma once

#include "sample_data/mines/mine.h"
#include "sample_data/writer.h"

namespace sample {

// The first game reads game data from version 22 on.
Bytes level_file_k1(const Mine& mine, int game_data_version = 25);

// The second game reads versions 1 to 8, the last only with "hoard.ham" at hand, and game data from
// version 22 on. What an old version has no room for is left out.
Bytes level_file_k2(const Mine& mine, int version = 7, int game_data_version = 31);

}  // namespace sample
