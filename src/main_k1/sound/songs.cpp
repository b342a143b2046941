/*
 * Starts a song by its number or for a level, reading the song list on first use and noting what
 * plays.
 */
#include "sound/songs.h"

#include "sound/song_list.h"

void songs_init() {
    if (Num_songs == 0)
        song_list_read();
}

void songs_play(int songnum, bool loop) {
    songs_init();
    song_start(Songs[songnum], loop);
    Song_playing = songnum;
}

void songs_play_level(int levelnum) {
    songs_init();
    Last_level_song = levelnum;
    song_start(song_for_level(levelnum), true);
    Song_playing = SONG_FIRST_LEVEL;
}
