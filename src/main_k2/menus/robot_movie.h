// The looping movie of a robot, in a window of a briefing.
#pragma once

#include <string_view>

// Sets the video mode anew and clears the screen.
void robot_movie_init_screen();

void robot_movie_forget_palettes();

// False when movies are off or it cannot be started. A missing movie is fatal.
bool robot_movie_open(std::string_view name);

void robot_movie_step();

// Leaves the window black.
void robot_movie_close();
