// The keys that work while a game runs.
#pragma once

// Reads the controls and handles the queued keys.
void game_process_controls();
