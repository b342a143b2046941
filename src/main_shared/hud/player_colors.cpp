/*
 * Turns a player number into a palette index by way of a colour number, which is the team in a
 * team game; with scale 2 the entry {31, 16, 0} is matched as {62, 32, 0}.
 */
#include "hud/player_colors.h"

#include "2d/palette.h"
#include "flow/game.h"
#include "multi/multi.h"

int player_color_number(int player_num) {
    return game_is(GM_TEAM) ? multi_player_team(player_num) : player_num;
}

int player_color_index(int color_number, int scale) {
    const player_color& color = Player_colors[color_number];
    return gr_closest_color(scale * color.red, scale * color.green, scale * color.blue);
}

int player_palette_color(int player_num, int scale) {
    return player_color_index(player_color_number(player_num), scale);
}
