// The files that hold the movies.
#pragma once

#include <string_view>

#include "platform/os/files.h"

enum robot_movie_resolution { ROBOT_MOVIES_NONE, ROBOT_MOVIES_LOW, ROBOT_MOVIES_HIGH };
inline robot_movie_resolution Robot_movie_resolution;

// The game's three. A missing one is fatal.
void movie_libraries_open();

void mission_movie_library_open(std::string_view name);

// The library, positioned at the movie. Null when no library has it, or fatal if it must exist.
OpenFile movie_open_in_libraries(std::string_view name, bool must_exist);
