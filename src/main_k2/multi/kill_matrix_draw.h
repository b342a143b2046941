// The picture of the scores between two levels.
#pragma once

#include <string_view>

#include "2d/bitmap.h"

// By connection_state.
constexpr std::string_view Connect_state_letters = " PEDEEVW";

char connect_state_letter(int state);

// Off screen first, so that it does not flicker.
void kill_matrix_draw(const gr_bitmap& background);
