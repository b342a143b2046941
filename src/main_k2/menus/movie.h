// Movies that take the whole screen.
#pragma once

#include <string_view>

#include "menus/movie_library.h"
#include "menus/subtitles.h"

enum movie_result { MOVIE_NOT_PLAYED, MOVIE_PLAYED, MOVIE_ABORTED };

// The name's ".mve" may be left out. Afterwards no screen mode is selected.
movie_result movie_play(std::string_view name, bool must_exist);
