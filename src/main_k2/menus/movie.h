// Movies, from their libraries to the screen.
#pragma once

#include <string_view>

enum movie_result { MOVIE_NOT_PLAYED, MOVIE_PLAYED, MOVIE_ABORTED };

enum robot_movie_resolution { ROBOT_MOVIES_NONE, ROBOT_MOVIES_LOW, ROBOT_MOVIES_HIGH };
inline robot_movie_resolution Robot_movie_resolution;

void movie_libraries_open();
void mission_movie_library_open(std::string_view name);
movie_result movie_play(std::string_view name, bool must_exist);

bool subtitles_load(std::string_view file_name);
void subtitles_free();
