#include "sound/song_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "game/song_box.h"
#include "sound/songs.h"

namespace {

TEST_F(SongsTest, TheListHoldsSixToThirtySongs) {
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
    for (const auto& [level, song] : {std::pair{1, 5}, {-2, 7}, {9, 6}}) {
        songs_play_level(level);
        EXPECT_EQ(new_song(), song) << "level " << level;
    }
}

TEST_F(SongsTest, ASilencedSongStartsWhenTheVolumeComesUp) {
    digi_music_volume_set(0);
    songs_play(SONG_BRIEFING, false);
    digi_music_volume_set(1);
    EXPECT_EQ(new_song(), -1);
    digi_music_volume_set(0);
    digi_music_volume_set(64);
    EXPECT_EQ(new_song(), SONG_BRIEFING);
}

}  // namespace
