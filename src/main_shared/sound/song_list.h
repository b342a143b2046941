// The songs named in "vorlune.sng".
#pragma once

#include <array>

#include "misc/fixed_text.h"

struct song_info {
    FixedText<15> file, melodic_bank, drum_bank;
};

constexpr int MAX_SONGS = 30;
inline std::array<song_info, MAX_SONGS> Songs;
inline int Num_songs;

inline int Last_level_song;  // the level whose song was started last
// The occasion whose song was started last (SONG_FIRST_LEVEL for any level's), until the music is
// stopped; -1 then. A song kept back by a silent music volume still counts: it comes back with it.
inline int Song_playing = -1;

// A list that is missing, or has no song for the levels, is fatal.
void song_list_read();

void song_start(const song_info& song, bool loop);

// A level's place in the rotation of songs or tracks. Secret levels are negative.
constexpr int level_music_number(int levelnum) {
    return levelnum > 0 ? levelnum - 1 : -levelnum;
}

const song_info& song_for_level(int levelnum);
