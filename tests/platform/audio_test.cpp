/*
 * Checks sound channels, the music stream and movie sound against a simulated device whose time
 * moves only when a test advances the clock. Lengths in seconds therefore come out exactly, and
 * the tests read back what the device was given. Each test of the fixture starts with no recorded
 * sounds and ends by shutting down and requiring that the device saw no faults.
 */
#include "platform/audio.h"

#include <gmock/gmock.h>

#include <vector>

#include "misc/error.h"
#include "platform/audio_movie.h"
#include "platform/audio_music.h"
#include "support/platform.h"

namespace {

constexpr int RATE = 11025;
const std::vector<uint8_t> ONE_SECOND(RATE, 0x90);

class Audio : public testing::Test {
protected:
    void SetUp() override {
        test::forget_sounds();
        ASSERT_EQ(plat_init_audio(), 0);
    }

    void TearDown() override {
        plat_shutdown_audio();
        EXPECT_EQ(test::audio_faults(), 0);
    }
};

void start(int channel, bool loop) {
    plat_channel_load(channel, ONE_SECOND, RATE);
    plat_channel_play(channel, loop);
}

// Music and movies share one list, so this tells about the movie only while no music plays.
bool movie_is_heard() {
    return !test::music_and_movies_playing().empty();
}

TEST_F(Audio, SoundEndsByItselfUnlessItLoops) {
    EXPECT_FALSE(plat_channel_playing(0) || plat_channel_stopped(0));
    start(0, false);
    start(1, true);
    test::advance_clock(0.9);
    EXPECT_EQ(plat_find_idle_channel(), 2);
    test::advance_clock(0.2);
    EXPECT_TRUE(plat_channel_stopped(0));
    EXPECT_TRUE(plat_channel_playing(1));
    EXPECT_EQ(plat_find_idle_channel(), 0);
}

TEST_F(Audio, ChannelsRunOutAndThereAreNoOthers) {
    // Goes one past either end of the channels on purpose; those two starts must leave no sound.
    for (int channel = -1; channel <= NUM_AUDIO_CHANNELS; channel++)
        start(channel, true);
    EXPECT_EQ(test::sounds_played().size(), 32U);
    EXPECT_EQ(plat_find_idle_channel(), NO_IDLE_CHANNEL);
    EXPECT_FALSE(plat_channel_playing(NO_IDLE_CHANNEL) || plat_channel_stopped(NO_IDLE_CHANNEL));
    plat_channel_stop(7);
    EXPECT_EQ(plat_find_idle_channel(), 7);
}

TEST_F(Audio, PlayingChannelTakesANewSoundWithItsSettings) {
    start(3, true);
    // Channel 3 is still playing here. The new sound has 500 samples, so WHOLE_SOUND must come out
    // as a loop end of 500.
    plat_channel_load(3, std::span(ONE_SECOND).first(500), 22050);
    plat_channel_loop_points(3, 100, WHOLE_SOUND);
    // Volume is passed before pan, contrary to the order in the function's name.
    plat_channel_pan_volume(3, 0x4000, 0x2000);
    plat_channel_play(3, true);

    const test::Sound sound = test::sound_on_channel(3).value();
    EXPECT_EQ(sound.rate, 22050);
    EXPECT_EQ(std::pair(sound.loop_start, sound.loop_end), std::pair(100, 500));
    EXPECT_EQ(std::pair(sound.volume, sound.pan), std::pair(0x4000, 0x2000));
}

TEST_F(Audio, OnlyAnUnderrunOfTheMusicStreamIsReported) {
    const std::vector<int16_t> tenth_of_a_second(2 * 4800);
    // Does one round of feeding and returns what was printed. Finished blocks are reclaimed first,
    // as they make the room that the loop then fills.
    const auto feed = [&] {
        testing::internal::CaptureStdout();
        plat_music_stream_reclaim(MusicFeed::MIDI);
        while (plat_music_stream_has_room(MusicFeed::MIDI))
            plat_music_stream_queue(MusicFeed::MIDI, tenth_of_a_second);
        plat_music_stream_keep_playing(MusicFeed::MIDI);
        EXPECT_FALSE(plat_music_stream_idle(MusicFeed::MIDI));
        return testing::internal::GetCapturedStdout();
    };
    plat_music_stream_set_rate(MusicFeed::MIDI, 48000);
    plat_music_stream_open(MusicFeed::MIDI);
    EXPECT_EQ(feed(), "");
    // The first round queued four blocks of 0.1 seconds. After 0.25 seconds two are finished and
    // the third is half played, so the second round adds two.
    test::advance_clock(0.25);
    EXPECT_EQ(feed(), "");
    EXPECT_EQ(test::blocks_streamed().size(), 4U + 2);
    // Only 0.35 seconds of sound are left, so a whole second runs the stream dry.
    test::advance_clock(1);
    EXPECT_EQ(feed(), "midi buffer starved\n");
    test::advance_clock(1);
    // The stream has run dry again, but after rearming this is taken for a fresh start and not
    // reported.
    plat_music_stream_rearm(MusicFeed::MIDI);
    EXPECT_EQ(feed(), "");
}

TEST_F(Audio, MovieSoundRestartsAfterAnUnderrunButNotInAPause) {
    plat_movie_audio_open(MovieSampleWidth::UNSIGNED_8, RATE, false);
    plat_movie_audio_queue(ONE_SECOND);
    test::advance_clock(2);
    EXPECT_FALSE(movie_is_heard());
    plat_movie_audio_queue(ONE_SECOND);
    EXPECT_TRUE(movie_is_heard());

    plat_movie_audio_pause();
    // The block already playing and this one make two seconds. The five seconds of the pause must
    // use up none of it, so sound is still heard 1.9 seconds after resuming.
    plat_movie_audio_queue(ONE_SECOND);
    test::advance_clock(5);
    EXPECT_FALSE(movie_is_heard());
    plat_movie_audio_resume();
    test::advance_clock(1.9);
    EXPECT_TRUE(movie_is_heard());
}

TEST_F(Audio, MovieSoundQueuesAHundredBlocksAtMost) {
    plat_movie_audio_open(MovieSampleWidth::SIGNED_16, 22050, true);
    // The clock stands still, so no block finishes and the last 20 are turned away.
    for (int i = 0; i < 120; i++)
        plat_movie_audio_queue(ONE_SECOND);
    ASSERT_EQ(test::blocks_streamed().size(), 100U);
    EXPECT_EQ(test::blocks_streamed()[0].format, SampleFormat::STEREO_16);
}

// Stands outside the fixture, whose SetUp requires a working device. The string is static because
// the handler is a lambda without captures.
TEST(NoAudioDevice, WarnsAndThenDoesNothing) {
    static std::string warned;
    set_warning_handler([](const char* text) { warned = text; });
    test::set_audio_open_result(AudioOpenResult::NO_CONTEXT);
    EXPECT_EQ(plat_init_audio(), 1);
    EXPECT_THAT(warned, testing::HasSubstr("Cannot create OpenAL context"));
    reset_warning_handler();
    // Later tests need a device that opens. The calls below must still do nothing, because the
    // start-up before them failed.
    test::set_audio_open_result(AudioOpenResult::OPENED);

    start(0, true);
    plat_music_stream_open(MusicFeed::CD);
    plat_movie_audio_open(MovieSampleWidth::UNSIGNED_8, RATE, false);
    plat_movie_audio_queue(ONE_SECOND);
    EXPECT_FALSE(plat_channel_playing(0) || plat_music_stream_has_room(MusicFeed::CD));
    EXPECT_FALSE(movie_is_heard());
    plat_shutdown_audio();
    EXPECT_EQ(test::audio_faults(), 0);
}

}  // namespace
