/*
 * Reads the song list into Songs and starts songs from it. Entries below SONG_FIRST_LEVEL belong
 * to fixed occasions, and song_for_level deals out the rest to the levels in turn.
 */
#include "sound/song_list.h"

#include <cstdio>
#include <string>

#include "cfile/cfile.h"
#include "misc/error.h"
#include "sound/digi.h"
#include "sound/songs.h"

namespace {

constexpr int MIN_SONGS = SONG_FIRST_LEVEL + 1;
constexpr int MAX_LINE_LENGTH = 80;

song_info parse_song(const std::string& line) {
    song_info song;
    // Each name is cut at 15 characters; a word missing from the line leaves its field as
    // constructed.
    std::sscanf(line.c_str(), "%15s %15s %15s", song.file.buffer().data(),
                song.melodic_bank.buffer().data(), song.drum_bank.buffer().data());
    return song;
}

}  // namespace

void song_list_read() {
    const CFileHandle file = cfile_open("vorlune.sng");
    if (!file)
        fatal_error("Couldn't open vorlune.sng");

    Num_songs = 0;
    std::string line;
    while (Num_songs < MAX_SONGS && cfile_gets(line, MAX_LINE_LENGTH + 1, *file)) {
        // Blank lines take up no song number.
        if (!line.empty() && line.front() != '\n')
            Songs[Num_songs++] = parse_song(line);
    }
    // Without at least one level song, song_for_level would divide by 0.
    if (Num_songs < MIN_SONGS)
        fatal_error("Must have at least %d songs", MIN_SONGS);
}

void song_start(const song_info& song, bool loop) {
    digi_music_play(song.file.c_str(), song.melodic_bank.c_str(), song.drum_bank.c_str(), loop);
}

const song_info& song_for_level(int levelnum) {
    // With 8 songs, 3 are for levels: level 4 gives 3 % 3 = 0 and so Songs[5], secret level -1
    // gives Songs[6].
    return Songs[SONG_FIRST_LEVEL + level_music_number(levelnum) % (Num_songs - SONG_FIRST_LEVEL)];
}
