// The wire-frame map of the segments seen so far.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rules.h"

inline std::array<uint8_t, MAX_SEGMENTS> Automap_visited;  // non-zero once seen

void automap_reset_visited();
void automap_run();

// Each game's own: a line in the small font, over the open map.
void automap_draw_note(int x, int y, std::string_view text, int color);
