// The second game's own instruments, which its gauges and its full-screen HUD share.
#pragma once

#include "main_shared/hud/instruments.h"

inline fix Afterburner_shown = NOT_SHOWN;

// Within 0..1.0.
fix afterburner_charge();

// The narrow "1" of the small font would make a counter jump about.
hud_text with_wide_ones(hud_text text);

// Unless it is forced, only when the count has changed. A forced count of 0 is not drawn.
void gauges_draw_bomb_count(gauge_spot at, int background, bool forced);
void gauges_invalidate_bomb_count();

void status_bar_alloc_canvases();
void status_bar_free_canvases();
void status_bar_draw();
