// Subtitles under a movie, with the option "-subtitles".
#pragma once

#include <string_view>

// Each line of the file holds a first frame, a last frame and a text.
bool subtitles_load(std::string_view file_name);
void subtitles_free();

// For every frame in turn, from 0.
void subtitles_draw(int frame);
