// The grid of the kill matrix screen, in 320 x 200.
#pragma once

#include <array>
#include <string_view>

#include "hud/pen.h"
#include "rules.h"

namespace kill_table {

// Player numbers, best first.
using ranking = std::array<int, MAX_PLAYERS>;

constexpr hud_color BRIGHT_GREY{50, 50, 50};
constexpr hud_color HEADING_GREY{62, 62, 62};
constexpr int HEADING_Y = 40;
constexpr int STATUS_Y = 139;

int name_x();
int column_x(int column);
int row_y(int row);
void print(int x, int y, std::string_view text);
// Suicides lie on the diagonal, and count against the player.
void draw_kills_of_row(int row, const ranking& sorted);

}  // namespace kill_table
