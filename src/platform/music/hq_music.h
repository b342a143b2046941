// Ogg files in the folder "music/" that stand in for MIDI songs. Main thread only.
#pragma once

#include <string_view>

// Plays "music/game01.ogg" for the song "game01.hmp". False when there is no such file to play.
bool hq_music_play(std::string_view song_file_name, bool loop);
void hq_music_stop();
