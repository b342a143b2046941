// Scoring, and the ships that it earns.
#pragma once

#include "hud/pen.h"
#include "vecmat/fix.h"

// The points gained lately, and for how much longer the HUD shows them.
inline int Score_added;
inline fix Score_added_time;

// In the other games kills and deaths take the place of score and lives.
bool game_keeps_score();

void add_score_points(int points);
void add_bonus_score(int points);

// Counts the display's time down by a frame. False, and both are cleared, when it is over.
bool score_added_tick();

// Whether the HUD shows the points added in this frame, whose time it counts down. Called only
// while they have room, so that their time is held while a long message covers their corner.
bool score_added_shows();
hud_text score_added_text();
