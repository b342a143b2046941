/*
 * Checks how the song list is read from its file, how levels choose from it and how a silenced
 * song comes back. What started is observed in two places: new_song() reports songs of the list,
 * with -1 for none, and the ogg record counts replacements. The silence tests depend on the order
 * of volume changes and play requests.
 */
#include "sound/song_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "game/song_box.h"
#include "sound/digi.h"
#include "sound/songs.h"
#include "support/audio.h"

namespace {

TEST_F(SongsTest, TheListHoldsSixToThirtySongs) {
    // The file has one song too many; it is left out without an error, and index 29 is the last
    // one kept.
    write_songs(31);
    song_list_read();
    EXPECT_EQ(Num_songs, 30);
    EXPECT_EQ(Songs[29].drum_bank.view(), "drum.bnk");

    write_songs(5);
    EXPECT_NE(test::fatal_message(song_list_read).find("Must have at least 6 songs"),
              std::string::npos);
    std::filesystem::remove("vorlune.sng");
    EXPECT_NE(test::fatal_message(song_list_read).find("Couldn't open vorlune.sng"),
              std::string::npos);
}

TEST_F(SongsTest, LevelsTakeTheirSongsInRotation) {
    // Counting on from song 5, level 9 would need song 13, but the rotation has wrapped round to 6
    // by then.
    for (const auto& [level, song] : {std::pair{1, 5}, {-2, 7}, {9, 6}}) {
        songs_play_level(level);
        EXPECT_EQ(new_song(), song) << "level " << level;
    }
}

TEST_F(SongsTest, ASilencedSongStartsWhenTheVolumeComesUp) {
    digi_music_volume_set(0);
    songs_play(SONG_BRIEFING, false);
    // A volume of 1 is not yet enough to start the song, and the request must outlast it until 64
    // is set.
    digi_music_volume_set(1);
    EXPECT_EQ(new_song(), -1);
    digi_music_volume_set(0);
    digi_music_volume_set(64);
    EXPECT_EQ(new_song(), SONG_BRIEFING);
}

// The options menu stops a song whose volume it has taken to 0; the volume that comes back brings
// that song back, a replacement as well as one of the list's own.
TEST_F(SongsTest, ASilencedReplacementStartsAgainWhenTheVolumeComesUp) {
    std::filesystem::create_directory("music");
    test::write_file("music/song1.ogg", test::fake_ogg_file(5, 8000));
    songs_play(SONG_TITLE, true);
    EXPECT_EQ(new_song(), SONG_TITLE);
    songs_play(SONG_BRIEFING, true);
    // The title came from the list, while the briefing was taken from the ogg file.
    ASSERT_EQ(test::ogg_songs_played().size(), 1u);

    digi_music_volume_set(0);
    // Playing nothing stops the song, as the menu does. The request has to survive this as well as
    // the volume of 0.
    digi_music_play(nullptr, nullptr, nullptr, false);
    digi_music_volume_set(64);
    EXPECT_EQ(new_song(), -1) << "the song before it came back";
    EXPECT_EQ(test::ogg_songs_played().size(), 2u);
    EXPECT_FALSE(test::music_and_movies_playing().empty());
}

}  // namespace
