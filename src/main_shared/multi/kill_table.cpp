/*
 * Lays out and prints the grid of kills, in units that print scales to the screen.
 */
#include "multi/kill_table.h"

#include "flow/player.h"
#include "menus/layout.h"
#include "multi/kills.h"

namespace kill_table {

constexpr hud_color DIM_GREY{20, 20, 20};
constexpr int COLUMN_WIDTH = 25;

// Centres the grid for the number of players: four give (230 - 100) / 2 = 65, eight give 15.
int name_x() {
    return (230 - COLUMN_WIDTH * N_players) / 2;
}

int column_x(int column) {
    return name_x() + COLUMN_WIDTH * column + 70;
}

int row_y(int row) {
    return 50 + 9 * row;
}

void print(int x, int y, std::string_view text) {
    gr_draw_string(scaled_x(x), scaled_y(y), text);
}

// A zero on the diagonal is no suicide, so it prints as a dim 0 without the minus.
void draw_kills_of_row(int row, const ranking& sorted) {
    for (int column = 0; column < N_players; column++) {
        const int kills = multi_kill_matrix[sorted[row]][sorted[column]];
        const bool suicides = column == row && kills != 0;
        hud_pen(suicides || kills > 0 ? BRIGHT_GREY : DIM_GREY);
        print(column_x(column), row_y(row), hud_format(suicides ? "-%d" : "%d", kills));
    }
}

}  // namespace kill_table
