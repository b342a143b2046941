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

// The steps that both games' loops are made of.
void game_warning_box(const char* text);
// Gives the local ship to its pilot, at rest, and starts the clock.
void game_begin_flying();
// After the automap has had the screen.
void game_screen_return();
// A question that is asked while the game counts as running. True for yes.
bool game_confirm(int question_text);
// Stops the sounds, and ends a recording, a netgame and a playback.
void game_wind_down();
// Draws the picture of the last frame's end.
void game_frame_draw();
// Wall effects, doors and triggers.
void game_frame_scenery();
// Ends the game when the demo ends.
void game_frame_play_demo();
