// The cockpit's and the status bar's instruments.
#pragma once

void gauges_alloc_canvases();
void gauges_free_canvases();

// Forgets what the gauges show, so that all of them are drawn again.
void gauges_reset_state();

// The laser's picture may have changed.
void gauges_invalidate_primary();

void gauges_draw();
// The texts and the reticle, into the 3D view in every cockpit mode.
void gauges_draw_fullscreen_hud();
// The sound, once a frame.
void gauges_homing_warning();

// The game palette has changed: the HUD looks up the colours that it remembers again.
void hud_forget_colors();
