// The wire-frame map of the segments seen so far.
#pragma once

#include <array>
#include <cstdint>

#include "rules.h"

inline std::array<uint8_t, MAX_SEGMENTS> Automap_visited;  // non-zero once seen

void automap_reset_visited();
void automap_run();
