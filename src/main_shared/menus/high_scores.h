// The ten best games.
#pragma once

// Offers the local player's result to the table, and shows the table.
void high_scores_add_player(bool hide_unplaced);

// The line to blink, or -1.
void high_scores_show(int highlight);
