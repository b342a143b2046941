/*
 * Checks which source supplies the music: the game's own songs, an ogg file in the music folder,
 * or CD tracks read from the cdmusic folder. Each test writes its files before the first play
 * call, lets the test clock run, and calls songs_check_redbook where the player should move on by
 * itself. new_song tells which game song has started since it was last asked, or -1, while
 * Redbook_playing holds the CD track, or 0.
 */
#include "sound/songs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/song_box.h"
#include "misc/args.h"
#include "misc/text.h"
#include "platform/music/redbook.h"
#include "sound/digi.h"
#include "support/audio.h"
#include "support/music.h"
#include "support/platform.h"

namespace {

// May be called again in the same test: an existing folder is no error, and the tracks are written
// anew.
void write_cd_tracks(int count, double seconds) {
    std::filesystem::create_directory("cdmusic");
    for (int track = 1; track <= count; ++track)
        test::write_file(text_format("cdmusic/track%02d.ogg", track),
                         test::fake_ogg_file(seconds, 8000));
}

TEST_F(SongsTest, WithTooFewCdTracksThePlayerStepsThroughTheSongs) {
    write_cd_tracks(2, 1);
    songs_play(SONG_CREDITS, true);
    EXPECT_EQ(new_song(), SONG_CREDITS);
    // Level numbers wrap round the level songs, so level 9 gets song 6 and not a number past the
    // end.
    songs_play_level(9);
    EXPECT_EQ(new_song(), 6);
    songs_next();
    EXPECT_EQ(new_song(), 7);
    songs_prev();
    EXPECT_EQ(new_song(), 6);
    songs_play_level(1);
    // Takes the level's song out of the way, so that the -1 below speaks for songs_prev alone:
    // there is nothing before the first level.
    new_song();
    songs_prev();
    EXPECT_EQ(new_song(), -1);
}

TEST_F(SongsTest, AnOggSongPlaysAtTheMusicVolume) {
    std::filesystem::create_directory("music");
    test::write_file("music/song1.ogg", test::fake_ogg_file(5, 8000));
    // Throws if nothing is playing, so each use also checks that the song is still there.
    const auto volume = [] { return test::music_and_movies_playing().at(0).volume; };
    digi_music_volume_set(127);
    songs_play(SONG_BRIEFING, true);
    const int full = volume();
    digi_music_volume_set(127);
    EXPECT_EQ(volume(), full);

    // A paused song stays on the device at volume 0.
    digi_pause_everything();
    EXPECT_EQ(volume(), 0);
    digi_resume_everything();
    // Going through zero must not start the song afresh, which the count of one below confirms.
    digi_music_volume_set(0);
    digi_music_volume_set(127);
    EXPECT_EQ(volume(), full);
    EXPECT_EQ(test::ogg_songs_played().size(), 1u);
    EXPECT_EQ(new_song(), -1);
}

TEST_F(SongsTest, CdTracksTakeTheSongsPlace) {
    write_cd_tracks(10, 3);
    songs_play(SONG_TITLE, true);
    EXPECT_EQ(Redbook_playing, 1);
    // Four seconds outlast a three-second track; the check then goes from track 1 to 2.
    let_play(4);
    songs_check_redbook();
    EXPECT_EQ(Redbook_playing, 2);

    const uint64_t before_fade = test::clock_us();
    // Level tracks run from 3 to 10, so level 8 gets track 10 and level 9 wraps to 3. The fade of
    // about half a second passes inside the call.
    songs_play_level(9);
    EXPECT_NEAR(static_cast<double>(test::clock_us() - before_fade), 500'000, 40'000);
    EXPECT_EQ(Redbook_playing, 3);
    let_play(4);
    EXPECT_EQ(redbook_current_track(), 4);
    // Steps on from track 4, which is being heard, and not from track 3, where the level began.
    songs_next();
    EXPECT_EQ(Redbook_playing, 5);

    songs_play_level(8);
    let_play(4);
    songs_check_redbook();
    EXPECT_EQ(Redbook_playing, 3) << "after the last track";

    songs_play(SONG_BRIEFING, true);
    EXPECT_EQ(Redbook_playing, 0);
    EXPECT_EQ(new_song(), SONG_BRIEFING);
    EXPECT_EQ(test::audio_faults(), 0);
}

// A track that does not decode ends the CD for good: the level songs take over and the folder is
// not read again until the CD music is switched back on.
void break_cd_track_and_play_level(int broken) {
    write_cd_tracks(10, 1);
    test::write_file(text_format("cdmusic/track%02d.ogg", broken), "no music");
    songs_play_level(1);
    new_song();
    // Long enough for track 3 to end and track 4 to be tried, so the same steps serve for either
    // broken track.
    let_play(2.5);
    songs_check_redbook();
    EXPECT_EQ(Redbook_playing, 0) << "track " << broken;
    EXPECT_EQ(new_song(), SONG_FIRST_LEVEL) << "track " << broken;
    let_play(2.5);
    songs_check_redbook();
    songs_play_level(2);
    EXPECT_EQ(Redbook_playing, 0) << "track " << broken;
    EXPECT_EQ(new_song(), SONG_FIRST_LEVEL + 1) << "track " << broken;

    // Good files alone change nothing; the switch-on call is what makes the folder count again.
    write_cd_tracks(10, 1);
    songs_redbook_switched_on();
    songs_play_level(1);
    EXPECT_EQ(Redbook_playing, 3) << "track " << broken;
}

TEST_F(SongsTest, AFirstLevelTrackThatFailsGivesWayToTheSongs) {
    break_cd_track_and_play_level(3);
}

TEST_F(SongsTest, ALaterTrackThatFailsGivesWayToTheSongs) {
    break_cd_track_and_play_level(4);
}

TEST_F(SongsTest, AnOptionForbidsTheCd) {
    const char* words[] = {"vorlune", "-noredbook"};
    // Has to come before the first play call, or the option would be too late for it. The first
    // word takes the program name's place.
    args_init(2, words);
    write_cd_tracks(5, 1);
    songs_play(SONG_TITLE, true);
    EXPECT_FALSE(Redbook_enabled);
    EXPECT_EQ(new_song(), SONG_TITLE);
}

}  // namespace
