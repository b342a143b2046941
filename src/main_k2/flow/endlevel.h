// The second game's exit movies.
#pragma once

#include "main_shared/flow/endlevel.h"

inline bool Movie_not_played;

void endlevel_play_movie();
