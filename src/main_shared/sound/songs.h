// Which music plays when.
#pragma once

// Positions in the song list; the entries from SONG_FIRST_LEVEL on are the levels'.
enum song_number {
    SONG_TITLE,
    SONG_BRIEFING,
    SONG_ENDLEVEL,
    SONG_ENDGAME,
    SONG_CREDITS,
    SONG_FIRST_LEVEL
};

void songs_init();
void songs_play(int songnum, bool loop);
void songs_play_level(int levelnum);
