/*
 * Chooses between CD tracks and the songs from the song list, and keeps track of which is playing.
 * The play functions initialise on first use, stop all music, try the CD where a track applies and
 * otherwise start a song. Redbook_playing holds the track that was started, or 0, and decides
 * whether stopping fades the CD and whether songs_check_redbook has anything to do. That check
 * must be called regularly, because it is what follows up a track that has ended.
 */
#include "sound/songs.h"

#include <algorithm>
#include <cstdlib>

#include "misc/args.h"
#include "platform/music/music.h"
#include "platform/music/redbook.h"
#include "platform/timer.h"
#include "sound/digi.h"
#include "sound/music.h"
#include "sound/song_list.h"

namespace {

constexpr int TITLE_TRACK = 1;
constexpr int CREDITS_TRACK = 2;
constexpr int FIRST_LEVEL_TRACK = 3;

constexpr int FULL_CD_VOLUME = 42;
constexpr int MAX_VOLUME_SETTING = 8;
constexpr fix CD_FADE_TIME = 0.5_fix;
constexpr fix CD_CHECK_INTERVAL = 2.0_fix;

bool Songs_initialised;
fix Last_cd_check_time;

int cd_volume(int setting) {
    // Multiplies first to keep precision: setting 4 gives 4 * 42 / 8 = 21, setting 1 gives 5.
    return setting * FULL_CD_VOLUME / MAX_VOLUME_SETTING;
}

bool cd_is_forbidden() {
    return args_find("-noredbook") != 0;
}

// Probes again when the tracks are wanted and were not usable so far. A probe forgets a failed
// track, so probing after a failure would play the bad track again instead of the songs.
bool cd_music_available() {
    if (Redbook_enabled && !redbook_usable() && !cd_is_forbidden())
        redbook_probe_tracks();
    return Redbook_enabled && redbook_enabled();
}

bool songs_play_redbook_track(int track, bool to_end) {
    // Cleared first, so that a refused or failed track leaves 0 behind and the caller turns to a
    // song.
    Redbook_playing = 0;
    if (!cd_music_available() || track > redbook_track_count())
        return false;
    if (redbook_play_range(track, to_end ? redbook_track_count() : track))
        Redbook_playing = track;
    return Redbook_playing != 0;
}

bool play_level_track(int levelnum) {
    if (!cd_music_available())
        return false;
    // Levels share the tracks from 3 up and wrap round. With 10 tracks there are 8 for levels, so
    // music number 9 gives 9 % 8 = 1 and track 4. With two tracks or fewer there are none, and the
    // check below also prevents a division by zero.
    const int level_tracks = redbook_track_count() - (FIRST_LEVEL_TRACK - 1);
    return level_tracks > 0 &&
           songs_play_redbook_track(FIRST_LEVEL_TRACK + level_music_number(levelnum) % level_tracks,
                                    true);
}

// Blocks for up to half a second. From 42 the volume is down to 21 after a quarter of a second;
// the clamp catches a time left that has gone negative.
void fade_cd_out() {
    const int full_volume = cd_volume(Redbook_volume);
    const fix start = timer_fix_seconds();
    for (;;) {
        const fix time_left = start - timer_fix_seconds() + CD_FADE_TIME;
        const int volume = std::max(0, fix_mul_div(time_left, full_volume, CD_FADE_TIME));
        S_ApplyMusicVolume(volume);
        if (volume == 0)
            return;
        timer_delay_ms(1);
    }
}

// The CD may have gone on to the tracks of later levels.
int level_of_current_music() {
    // Track 3 counts as level 1, so track 5 means level 3.
    if (Redbook_playing != 0)
        Last_level_song = redbook_current_track() - (FIRST_LEVEL_TRACK - 1);
    return Last_level_song;
}

}  // namespace

bool songs_cd_track_playing() {
    return Redbook_playing != 0;
}

void songs_init() {
    if (Songs_initialised)
        return;
    song_list_read();
    Songs_initialised = true;

    if (cd_is_forbidden())
        Redbook_enabled = false;
    else if (redbook_probe_tracks())
        songs_set_redbook_volume(Redbook_volume);
    std::atexit(redbook_stop);
}

void songs_play(int songnum, bool loop) {
    songs_init();
    songs_stop_all();
    const bool on_cd = (songnum == SONG_TITLE && songs_play_redbook_track(TITLE_TRACK, false)) ||
                       (songnum == SONG_CREDITS && songs_play_redbook_track(CREDITS_TRACK, false));
    if (!on_cd)
        song_start(Songs[songnum], loop);
    // Set last, because songs_stop_all resets it to -1 when it stops a CD track.
    Song_playing = songnum;
}

void songs_play_level(int levelnum) {
    songs_init();
    songs_stop_all();
    Last_level_song = levelnum;
    if (!play_level_track(levelnum))
        song_start(song_for_level(levelnum), true);
    Song_playing = SONG_FIRST_LEVEL;
}

void songs_next() {
    // The level is worked out before songs_play_level stops the CD and clears Redbook_playing,
    // which it depends on.
    songs_play_level(level_of_current_music() + 1);
}

void songs_prev() {
    if (const int level = level_of_current_music(); level > 1)
        songs_play_level(level - 1);
}

void songs_check_redbook() {
    if (Redbook_playing == 0 || Redbook_volume == 0)
        return;
    const fix now = timer_fix_seconds();
    // A clock that has gone backwards fails the first test, so the check runs at once instead of
    // waiting for the old time to come round.
    if (now >= Last_cd_check_time && now - Last_cd_check_time < CD_CHECK_INTERVAL)
        return;

    if (!redbook_is_playing()) {
        // After the last level track the music starts over at level 1. A finished title or credits
        // track is followed by the credits track.
        if (Redbook_playing >= FIRST_LEVEL_TRACK)
            songs_play_level(1);
        else if (!songs_play_redbook_track(CREDITS_TRACK, false))
            Song_playing = -1;
    }
    Last_cd_check_time = now;
}

void songs_stop_all() {
    digi_music_stop();
    songs_stop_redbook();
}

void songs_stop_redbook() {
    if (Redbook_playing != 0) {
        fade_cd_out();
        Song_playing = -1;
    }
    redbook_stop();
    // The fade has left the volume at 0, so the setting is restored for the next track, but only
    // after the stop, or the old one would be heard again.
    songs_set_redbook_volume(Redbook_volume);
    Redbook_playing = 0;
}

void songs_set_redbook_volume(int setting) {
    S_ApplyMusicVolume(cd_volume(setting));
}

void songs_redbook_switched_on() {
    if (!cd_is_forbidden())
        redbook_probe_tracks();
}
