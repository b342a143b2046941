// The game, frame by frame.
#pragma once

inline bool Automap_requested;
inline bool Options_requested;

void game_one_time_init();

// Runs one game to its end.
void game_play_loop();

void game_frame(bool render, bool read_controls);
void game_flush_inputs();
void game_show_help();
