// The parts of `add_media`.
#pragma once

#include "sample_data/data_set.h"

namespace sample {

void add_fonts(DataSet& set);
void add_screens(DataSet& set);
void add_briefings(DataSet& set);  // and the credits
void add_songs(DataSet& set);

// The second game's alone: the first keeps its sounds with its tables, and has no movies.
void add_sound_files(DataSet& set);
void add_movies(DataSet& set);

}  // namespace sample
