// The second game's scores change while they show.
#pragma once

#include "main_shared/multi/kill_matrix.h"

inline bool Kill_matrix_redraw;
