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
// From the first to the second, warnings come up in a box.
void game_take_screen();
void game_release_screen();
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
// The objects, or a demo's next step. False when the level has ended meanwhile.
bool game_frame_move_world();
// Opens what the frame's keys have asked for, then shows the picture. False when the game is left.
bool game_frame_finish();

// Each game's own. The question puts Function_mode back when the player would rather go on.
void game_show_options();
void game_ask_before_leaving();
