// What the first game shows when the ship flies out of a mine.
#pragma once

#include <span>
#include <string>

#include "sample_data/data_set.h"

namespace sample {

// An ".end" file for each level, and the ground, height and planet pictures that they name.
void add_exit_scenes(DataSet& set, std::span<const std::string> level_file_names);

}  // namespace sample
