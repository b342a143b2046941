// The scores between the levels of a netgame.
#pragma once

// A score has changed while they show.
inline bool Kill_matrix_redraw;

void kill_matrix_screen();
