// The pictures and typed texts before a level, and after the last one.
#pragma once

// Level 1 has the introduction in front of its own screens.
void briefing_run_screens(int level);

// Leaves the game over and the program in its menu mode.
void briefing_run_ending();

// For a saved game's thumbnail. Null when the level has none.
const char* briefing_level_picture(int level);
