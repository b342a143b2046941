/*
 * Plays sound effects, songs, Ogg files, CD tracks and movie sound through the real mixer, and
 * measures how long each pitch is heard in each ear. A test starts its sounds, calls listen() so
 * that the capture file grows, and then finish(), which closes the device and returns the
 * recording. Sounds that must be told apart get different pitches. Durations are counted in
 * windows of 0.05 seconds, so the limits leave room for a window or two at the edges.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "audio/studio.h"
#include "platform/audio.h"
#include "platform/audio_movie.h"
#include "platform/music/hq_music.h"
#include "platform/music/music.h"
#include "platform/music/ogg.h"
#include "platform/music/redbook.h"
#include "platform/port_config.h"

namespace {

constexpr int RATE = 11025;
// MIDI key 69 is the A at 440 Hz. Five semitones higher is 440 * 2^(5/12), or 587.3 Hz.
constexpr uint8_t KEY_440_HZ = 69;

// Unsigned 8-bit samples have their silence at 128. The extra 0.5 makes the cast round to the
// nearest value, so samples run from 88 to 168.
std::vector<uint8_t> tone(double hertz, double seconds) {
    std::vector<uint8_t> samples(static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < samples.size(); i++)
        samples[i] = static_cast<uint8_t>(
            128.5 + 40 * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / RATE));
    return samples;
}

class Output : public Studio {
protected:
    void SetUp() override {
        // Capturing starts before the device opens and, in TearDown, ends after it has closed, so
        // errors logged at either end count too.
        testing::internal::CaptureStderr();
        Studio::SetUp();
    }

    void TearDown() override {
        Studio::TearDown();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors.find("Error in context"), std::string::npos) << errors;
    }
};

TEST_F(Output, SoundsArePannedAndLoopBetweenTheirLoopPoints) {
    std::vector<uint8_t> attack_and_loop = tone(1500, 0.2);
    for (const uint8_t sample : tone(500, 0.2))
        attack_and_loop.push_back(sample);
    plat_channel_load(0, attack_and_loop, RATE);
    // The 1500 Hz attack is 0.2 * 11025 = 2205 samples long, and the loop starts right behind it,
    // so the attack is heard once and the 500 Hz part repeats.
    plat_channel_loop_points(0, RATE / 5, WHOLE_SOUND);
    plat_channel_pan_volume(0, CHANNEL_FULL_VOLUME, 0);
    plat_channel_play(0, true);
    plat_channel_load(1, tone(1000, 0.3), RATE);
    plat_channel_pan_volume(1, CHANNEL_FULL_VOLUME / 2, 0xFFFF);
    plat_channel_play(1, false);
    listen(1.2);

    EXPECT_TRUE(plat_channel_playing(0));
    EXPECT_TRUE(plat_channel_stopped(1));
    plat_channel_stop(2);
    // Nothing was ever loaded into channel 2, so it is neither playing nor stopped, even after a
    // stop.
    EXPECT_FALSE(plat_channel_playing(2) || plat_channel_stopped(2));
    // Loads over a channel that is still looping, just before the device closes.
    plat_channel_load(0, tone(100, 0.1), RATE);

    const Recording heard = finish();
    EXPECT_NEAR(heard.seconds_of(1500, LEFT_EAR), 0.2, 0.11);
    EXPECT_GT(heard.seconds_of(500, LEFT_EAR), 0.8);
    EXPECT_NEAR(heard.seconds_of(1000, RIGHT_EAR), 0.3, 0.11);
    EXPECT_LT(heard.seconds_of(500, RIGHT_EAR) + heard.seconds_of(1000, LEFT_EAR), 0.11);
}

TEST_F(Output, SongsAreRenderedFromTheSoundFontAndReplaceEachOther) {
    ASSERT_EQ(S_InitMusic(MUSIC_DEVICE_GENERAL_MIDI), 0);
    MidiPlayer::SetSong(flute_song(KEY_440_HZ), false);
    listen(1);
    // The first song is still holding its note here, so the second has to take its place.
    MidiPlayer::SetSong(flute_song(KEY_440_HZ + 5), false);
    listen(1);

    const Recording heard = finish();
    for (const Ear ear : {LEFT_EAR, RIGHT_EAR}) {
        EXPECT_GT(heard.seconds_of(440, ear), 0.4);
        EXPECT_GT(heard.seconds_of(587.3, ear), 0.4);
    }
}

TEST_F(Output, SongsAreSilentWithoutASoundFont) {
    // The path is changed before S_InitMusic. A missing SoundFont is no error to the callers: both
    // calls still return 0, and not one window holds the note.
    plat_config.SoundFontPath = "missing.sf2";
    ASSERT_EQ(S_InitMusic(MUSIC_DEVICE_GENERAL_MIDI), 0);
    EXPECT_EQ(MidiPlayer::SetSong(flute_song(KEY_440_HZ), true), 0);
    listen(0.4);
    EXPECT_EQ(finish().seconds_of(440, LEFT_EAR), 0);
}

TEST_F(Output, MusicGoesOnSilentlyWithoutADevice) {
    plat_shutdown_audio();
    // Without the folder the capture file cannot be created, so the device fails to open while the
    // music calls still succeed.
    std::filesystem::remove_all("capture");
    EXPECT_EQ(plat_init_audio(), 1);
    EXPECT_EQ(S_InitMusic(MUSIC_DEVICE_GENERAL_MIDI), 0);
    EXPECT_EQ(MidiPlayer::SetSong(flute_song(KEY_440_HZ), true), 0);
    EXPECT_EQ(S_EndSong(), 0);
}

TEST_F(Output, OggSongsLoopAndMonoPlaysOnBothSides) {
    encode_tone("music/stereo.ogg", 0.25, 44100, {400, 1000});
    encode_tone("music/mono.ogg", 0.3, 22050, {700});
    ASSERT_TRUE(hq_music_play("stereo.hmp", true));
    listen(0.8);
    ASSERT_TRUE(hq_music_play("mono.hmp", false));
    listen(0.7);

    const Recording heard = finish();
    // The file lasts 0.25 seconds, so more than 0.6 seconds of it can only come from looping.
    EXPECT_GT(std::min(heard.seconds_of(400, LEFT_EAR), heard.seconds_of(1000, RIGHT_EAR)), 0.6);
    EXPECT_LT(heard.seconds_of(400, RIGHT_EAR) + heard.seconds_of(1000, LEFT_EAR), 0.2);
    // Played without looping, the mono file is heard once, although the test listened for 0.7
    // seconds.
    EXPECT_NEAR(heard.seconds_of(700, LEFT_EAR), 0.3, 0.11);
    EXPECT_NEAR(heard.seconds_of(700, RIGHT_EAR), 0.3, 0.11);
}

TEST_F(Output, DamagedOggFilePlaysWhatItHasOrNothing) {
    encode_tone("whole.ogg", 2, 44100, {400, 1000});
    const std::vector<uint8_t> whole = test::read_file("whole.ogg");
    const auto plays_with = [&](size_t length) {
        test::write_file("music/cut.ogg", std::span(whole).first(length));
        return hq_music_play("cut.hmp", false);
    };
    // The shortest pieces end too early to play anything, while a file that lacks its last 500
    // bytes still starts.
    EXPECT_FALSE(plays_with(0) || plays_with(100) || plays_with(2000));
    EXPECT_TRUE(plays_with(whole.size() - 500));

    // Spoils one byte at a time near the start. XOR with a nonzero value changes the byte for
    // certain, and Ogg pages carry a checksum, so both ways of decoding must refuse the file.
    for (size_t spoiled = 0; spoiled < 300; spoiled++) {
        std::vector<uint8_t> damaged = whole;
        damaged[spoiled] ^= 0xA5;
        EXPECT_FALSE(ogg_decode_whole(damaged) || ogg_open(damaged)) << spoiled;
    }
}

TEST_F(Output, CdTracksPlayInTurnAndMidiComesBackAfterThem) {
    encode_tone("cdmusic/track01.ogg", 0.4, 44100, {1100, 1100});
    encode_tone("cdmusic/track02.ogg", 0.4, 22050, {1500});
    test::write_file("cdmusic/track03.ogg", "no music");
    ASSERT_EQ(S_InitMusic(MUSIC_DEVICE_GENERAL_MIDI), 0);
    ASSERT_TRUE(redbook_probe_tracks());
    redbook_play_range(1, 3);
    // The range ends in a track that is no Ogg file, so this loop finishes only if the player gets
    // past it.
    while (redbook_is_playing())
        listen(0.05);
    EXPECT_FALSE(redbook_enabled());
    MidiPlayer::SetSong(flute_song(KEY_440_HZ), false);
    listen(0.8);

    const Recording heard = finish();
    for (const double hertz : {1100, 1500, 440})
        EXPECT_GT(heard.seconds_of(hertz, RIGHT_EAR), 0.25) << hertz;
}

TEST_F(Output, MovieSoundGoesOnAfterAnUnderrunAndAPause) {
    plat_movie_audio_open(MovieSampleWidth::UNSIGNED_8, RATE, false);
    plat_movie_audio_queue(tone(500, 0.2));
    // Twice as long as the queued sound, so the queue runs dry before more arrives.
    listen(0.4);
    plat_movie_audio_queue(tone(1000, 0.3));
    plat_movie_audio_pause();
    // Queued while paused, so it has to wait behind the 1000 Hz tone until the resume.
    plat_movie_audio_queue(tone(1500, 0.2));
    listen(0.2);
    plat_movie_audio_resume();
    listen(0.7);
    // Closing has to cope with about five seconds that are still waiting.
    plat_movie_audio_queue(tone(100, 5));
    plat_movie_audio_close();

    const Recording heard = finish();
    for (const double hertz : {500, 1000, 1500})
        EXPECT_GT(heard.seconds_of(hertz, LEFT_EAR), 0.14) << hertz;
}

}  // namespace
