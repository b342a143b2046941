// What the HUD shows only in netgames. All of it goes into the 3D view.
#pragma once

void gauges_draw_time_limit();
// The flag or the orbs that the local ship has on board.
void gauges_draw_cargo();
// Straight after the main view: it needs that view's projection.
void gauges_draw_player_names();
