#include "sound/songs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "misc/args.h"
#include "misc/text.h"
#include "platform/music/redbook.h"
#include "platform/timer.h"
#include "sound/digi.h"
#include "sound/song_list.h"
#include "support/audio.h"
#include "support/hmp_file.h"
#include "support/music.h"
#include "support/platform.h"

namespace {

void write_text(const std::string& name, const std::string& text) {
    test::write_file(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// Song n plays the note n.
void write_songs(int count) {
    std::string list;
    for (int n = 0; n < count; ++n) {
        const std::string name = text_format("song%d.hmp", n);
        list += name + " melodic.bnk drum.bnk\r\n\r\n";
        const auto note = static_cast<uint8_t>(n);
        test::write_file(
            name,
            test::hmp_file({{{0x80, MIDI_NOTE_ON, note, 100, 0xFF, MIDI_NOTE_OFF, note, 0}}}));
    }
    write_text("vorlune.sng", list);
}

void write_cd_tracks(int count, double seconds) {
    std::filesystem::create_directory("cdmusic");
    for (int track = 1; track <= count; ++track)
        test::write_file(text_format("cdmusic/track%02d.ogg", track),
                         test::fake_ogg_file(seconds, 8000));
}

void let_play(double seconds) {
    timer_delay_ms(static_cast<int>(seconds * 1000));
}

// -1 when no song has started since the last call.
int new_song() {
    static size_t heard = 0;
    let_play(0.2);
    const auto& songs = test::midi_songs_played();
    if (std::exchange(heard, songs.size()) == songs.size())
        return -1;
    for (const MidiEvent& event : songs.back().events) {
        if (event.command() == MIDI_NOTE_ON)
            return event.data1;
    }
    return -1;
}

class SongsTest : public test::InTempDir {
protected:
    SongsTest() {
        write_songs(12);
        digi_startup();
    }
    ~SongsTest() override { digi_shutdown(); }
};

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
    write_cd_tracks(2, 1);  // too few to be used
    songs_play(SONG_CREDITS, true);
    EXPECT_EQ(new_song(), SONG_CREDITS);
    for (const auto& [level, song] : {std::pair{1, 5}, {-2, 7}, {9, 6}}) {
        songs_play_level(level);
        EXPECT_EQ(new_song(), song) << "level " << level;
    }
    songs_next();
    EXPECT_EQ(new_song(), 7);
    songs_prev();
    EXPECT_EQ(new_song(), 6);
    songs_play_level(1);
    new_song();
    songs_prev();
    EXPECT_EQ(new_song(), -1);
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

TEST_F(SongsTest, AnOggSongPlaysAtTheMusicVolume) {
    std::filesystem::create_directory("music");
    test::write_file("music/song1.ogg", test::fake_ogg_file(5, 8000));
    const auto volume = [] { return test::music_and_movies_playing().at(0).volume; };
    digi_music_volume_set(127);
    songs_play(SONG_BRIEFING, true);
    const int full = volume();
    digi_music_volume_set(127);
    EXPECT_EQ(volume(), full);

    digi_pause_everything();
    EXPECT_EQ(volume(), 0);
    digi_resume_everything();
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
    let_play(4);
    songs_check_redbook();
    EXPECT_EQ(Redbook_playing, 2);

    const uint64_t before_fade = test::clock_us();
    songs_play_level(9);
    EXPECT_NEAR(static_cast<double>(test::clock_us() - before_fade), 500'000, 40'000);
    EXPECT_EQ(Redbook_playing, 3);
    let_play(4);
    EXPECT_EQ(redbook_current_track(), 4);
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

TEST_F(SongsTest, AnOptionForbidsTheCd) {
    const char* words[] = {"vorlune", "-noredbook"};
    args_init(2, words);
    write_cd_tracks(5, 1);
    songs_play(SONG_TITLE, true);
    EXPECT_FALSE(Redbook_enabled);
    EXPECT_EQ(new_song(), SONG_TITLE);
}

}  // namespace
