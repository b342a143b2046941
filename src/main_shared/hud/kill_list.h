// The standings of a netgame, in the bottom corners of the view.
#pragma once

#include "flow/player.h"
#include "hud/pen.h"

void gauges_draw_kill_list();

struct kill_list_style {
    int scale;
    int name_gap;    // between a name and its number
    bool with_goal;  // the numbers need more room
};

// Each game's own.
kill_list_style kill_list_style_now();
hud_text kill_list_standing(const player& p);
