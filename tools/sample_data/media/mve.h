// Writes MVE movies, and the libraries that hold them.
#pragma once

#include <span>
#include <vector>

#include "sample_data/data_set.h"
#include "sample_data/image.h"
#include "sample_data/media/synth.h"

namespace sample {

constexpr int FRAMES_PER_SECOND = 15;

struct Film {
    std::vector<Bitmap> frames;  // all of one size, in whole blocks of 8 pixels
    Samples sound;               // empty for a silent film
};

// For the 320 x 200 screen, or with every pixel doubled for 640 x 480. The frames' width must come
// to a multiple of 16. Each block keeps its four most telling colours.
Bytes mve_file(const Film& film, bool doubled);

Bytes movie_library(std::span<const File> movies);

}  // namespace sample
