// The local player's markers on the automap, by their numbers from 0.
#pragma once

// Nothing happens for a number that has no marker.
void automap_highlight_marker(int number);

// Asks first.
void automap_delete_highlighted_marker();
