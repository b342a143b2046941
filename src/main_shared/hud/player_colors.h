// Each player's colour on the HUD, the automap and the kill matrix.
#pragma once

#include <array>

#include "rules.h"

// Half of each 6-bit component.
struct player_color {
    int red, green, blue;
};

constexpr std::array<player_color, MAX_PLAYERS> Player_colors{{
    {15, 15, 23},
    {27, 0, 0},
    {0, 23, 0},
    {30, 11, 31},
    {31, 16, 0},
    {24, 17, 6},
    {14, 21, 12},
    {29, 29, 0},
}};

// The player's entry, or his team's in a team game.
int player_color_number(int player_num);

// The components are doubled, but for the first game's automap, which takes them as they are.
constexpr int PLAYER_COLOR_SCALE = 2;

// That colour in the game palette.
int player_palette_color(int player_num, int scale = PLAYER_COLOR_SCALE);
// An entry of Player_colors in the game palette.
int player_color_index(int color_number, int scale = PLAYER_COLOR_SCALE);
