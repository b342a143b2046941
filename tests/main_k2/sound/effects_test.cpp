/*
 * Plays sounds through the digi calls and then reads the test audio device to see which sounds are
 * on its channels, how loud and on which side. The test sounds are told apart by their sample
 * value, so a test can ask for a sound without knowing its channel. The plain effect tests start
 * and stop the device themselves; the positioned ones run inside a small mine and install the
 * sounds again once the level is up. What the device has recorded so far is shared state and is
 * cleared by that installation.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "data/piggy.h"
#include "data/tables.h"
#include "game/game_test.h"
#include "platform/timer.h"
#include "sound/channels.h"
#include "sound/digi.h"
#include "sound/sound_map.h"
#include "support/audio.h"
#include "world/geometry.h"

namespace {

constexpr int TEST_SOUNDS = 12;
constexpr int HALF_VOLUME = 0x2000;  // at the device

// Game sound n lasts a second, and all its samples are n.
void install_test_sounds() {
    // Static, so the vectors outlive this call, whether or not the sound entries refer to them.
    static std::array<std::vector<uint8_t>, TEST_SOUNDS> samples;
    Sounds.fill(NO_SOUND_ENTRY);
    for (int n = 0; n < TEST_SOUNDS; ++n) {
        samples[n].assign(Digi_sample_rate, static_cast<uint8_t>(n));
        // Sound numbers and slots differ by 20, so code that mixes the two up does not find the
        // right samples: sound 3 goes through slot 23 to samples of value 3.
        Sounds[n] = static_cast<uint8_t>(n + 20);
        Game_sounds[n + 20].samples = samples[n];
    }
    digi_level_reset();
    digi_effects_volume_set(0x7FFF);
    test::forget_sounds();
}

// Asks the device, not the digi code's own records, and gives the first channel whose samples
// match, or nothing.
std::optional<test::Sound> playing(int sound) {
    for (int voice = 0; voice < NUM_AUDIO_CHANNELS; ++voice) {
        const auto heard = test::sound_on_channel(voice);
        if (heard && heard->samples[0] == sound)
            return heard;
    }
    return std::nullopt;
}

class EffectsTest : public test::InTempDir {
protected:
    EffectsTest() {
        digi_startup();
        install_test_sounds();
    }
    ~EffectsTest() override { digi_shutdown(); }
};

// Volume 2.0 makes a sound persistent here and F1_0 does not. Sounds 0 to 8 are one too many for
// the channels, so sound 1, the oldest ordinary one, goes while 0 stays.
TEST_F(EffectsTest, ANewSoundTakesTheOldestChannelThatIsNotPersistent) {
    digi_play_sound_2d(0, 2.0_fix);
    for (int sound = 1; sound <= 8; ++sound)
        digi_play_sound_2d(sound, F1_0);
    EXPECT_TRUE(playing(0) && playing(2) && playing(8));
    EXPECT_FALSE(playing(1));

    // With sound 0 these make eight persistent sounds, which leaves no channel that sound 10 may
    // take.
    for (int i = 0; i < 7; ++i)
        digi_play_sound_2d(9, 2.0_fix);
    digi_play_sound_2d(10, F1_0);
    EXPECT_FALSE(playing(10));

    // Setting the limit clears the locked count, and even a limit of 0 leaves a channel to play
    // on.
    digi_channel_limit_set(0);
    EXPECT_EQ(Num_locked_sounds, 0);
    digi_play_sound_2d(10, F1_0);
    EXPECT_TRUE(playing(10));
    EXPECT_EQ(test::audio_faults(), 0);
}

TEST_F(EffectsTest, ASingleSoundReplacesItself) {
    digi_play_sound_2d_single(1, F1_0);
    digi_play_sound_2d_single(1, 0.5_fix);
    EXPECT_EQ(playing(1).value().volume, HALF_VOLUME);
    // A second copy would have landed on channel 1.
    EXPECT_FALSE(test::sound_on_channel(1));
}

TEST_F(EffectsTest, WhatHasNoSamplesOrNoVolumePlaysNothing) {
    // Sound 100 has a table entry, but slot 200 gets no samples; 99 has no entry at all, and -1
    // and 70000 test the range check.
    Sounds[100] = 200;
    for (const int sound : {-1, 99, 100, 254, 255, 70000}) {
        digi_play_sound_2d_single(sound, F1_0);
        digi_queue_sound(sound);
        digi_looping_start(sound, F1_0, -1, -1);
    }
    // Volume 9 is dropped, while 10, used at the end, is heard.
    digi_play_sound_panned(1, 0, 9);
    // In low memory the number first goes through Alt_sounds: without an entry sound 2 is silent,
    // and with entry 3 it plays the samples of 3.
    Digi_low_memory = true;
    Alt_sounds[2] = NO_SOUND_ENTRY;
    digi_play_sound_2d(2, F1_0);
    EXPECT_TRUE(test::sounds_played().empty());

    Alt_sounds[2] = 3;
    digi_play_sound_panned(2, 0, 10);
    EXPECT_TRUE(playing(3));
}

TEST_F(EffectsTest, AnnouncementsTakeTurnsUntilTheyAreStale) {
    for (const int sound : {1, 2, 3})
        digi_queue_sound(sound);
    // Far more sounds than channels, yet the announcement keeps its own.
    for (int i = 0; i < 20; ++i)
        digi_play_sound_2d(0, F1_0);
    digi_update_attached();
    EXPECT_TRUE(playing(1) && !playing(2));

    // Longer than the one second that a test sound lasts.
    timer_delay_ms(1100);
    digi_play_sound_2d(0, F1_0);  // takes the voice that the first has left
    digi_update_attached();
    EXPECT_TRUE(playing(2) && !playing(3));

    // Sound 3 has now waited 30.1 seconds and is dropped, so 4 starts as soon as it is queued,
    // without an update.
    timer_delay_ms(29'000);
    digi_queue_sound(4);
    EXPECT_TRUE(playing(4) && !playing(3));
}

TEST_F(EffectsTest, TheLoopSurvivesAPauseButNotAStop) {
    digi_looping_start(5, F1_0, 100, 2000);
    digi_looping_volume_set(0.5_fix);
    digi_play_sound_2d(1, F1_0);
    // Both sounds fall silent, but the loop is remembered with its loop points and the volume set
    // after its start.
    digi_pause_effects();
    EXPECT_FALSE(playing(5) || playing(1));

    digi_resume_effects();
    const test::Sound loop = playing(5).value();
    EXPECT_TRUE(loop.loop && loop.loop_start == 100 && loop.loop_end == 2000);
    EXPECT_EQ(loop.volume, HALF_VOLUME);

    digi_stop_effects();
    digi_resume_effects();
    EXPECT_FALSE(playing(5));
}

TEST_F(EffectsTest, WithoutADeviceTheGameGoesOnInSilence) {
    // The fixture has already started the device, so this comes before the startup that is meant
    // to fail.
    digi_close_or_reopen();
    test::set_audio_open_result(AudioOpenResult::NO_DEVICE);
    EXPECT_EQ(digi_startup(), 1);
    EXPECT_FALSE(Digi_initialised);
    digi_play_sound_2d(1, F1_0);
    EXPECT_TRUE(test::sounds_played().empty());
}

using PositionedSoundTest = GameTest;

// Side 0 matters: the unlinking calls below name the same side.
int attach_in(int sound, int segnum) {
    return digi_attach_to_position(sound, segnum, 0, segment_center(segnum), true, F1_0);
}

TEST_F(PositionedSoundTest, VolumeAndPanFollowTheListener) {
    sample::Mine mine = sample::corridor(20);
    mine.door({11, sample::Mine::FRONT});
    play(mine, [] {
        install_test_sounds();
        test::place_ship(0, {-F1_0, 0, 0});  // the corridor runs to its right
        attach_in(1, 8);
        attach_in(2, 12);
        EXPECT_NEAR(playing(1).value().volume, HALF_VOLUME, 100);
        EXPECT_GT(playing(1).value().pan, 0xF000);
        EXPECT_FALSE(playing(2)) << "behind the door";

        // The new setting reaches a sound that is already playing at the next update.
        Digi_stereo_reverse = true;
        digi_update_attached();
        EXPECT_LT(playing(1).value().pan, 0x1000);

        test::place_ship(19);
        test::wait_game_frames(2);
        EXPECT_TRUE(playing(2) && !playing(1));

        digi_pause_effects();
        EXPECT_FALSE(playing(2));
        digi_resume_effects();
        // The sound number must match for a link to go; SOUND_NONE matches whatever is on the
        // side.
        digi_unlink_side_sounds(12, 0, 1);
        EXPECT_TRUE(playing(2));
        digi_unlink_side_sounds(12, 0, SOUND_NONE);
        EXPECT_FALSE(playing(2));
    });
}

TEST_F(PositionedSoundTest, AnObjectsSoundMovesAndDiesWithIt) {
    play(sample::corridor(10), [] {
        install_test_sounds();
        // Past 65,535, so a link that kept 16 bits of the signature would take the object for
        // another one.
        Object_next_signature = 70'000;
        const int objnum = object_create(OBJ_LIGHT, 0, 1, segment_center(1), nullptr, F1_0, CT_NONE,
                                         MT_NONE, RT_NONE);
        EXPECT_EQ(digi_attach_to_object(1, Highest_object_index + 1, true, F1_0), -1);
        EXPECT_GE(digi_attach_to_object(1, objnum, true, F1_0), 0);

        // Position and segment are kept apart, so both have to change.
        Objects[objnum].pos = segment_center(8);
        object_move_to_segment(objnum, 8);
        test::wait_game_frames(2);
        EXPECT_NEAR(playing(1).value().volume, HALF_VOLUME, 300);

        object_delete(objnum);
        test::wait_game_frames(2);
        EXPECT_FALSE(playing(1));
    });
}

TEST_F(PositionedSoundTest, ALevelsOwnSoundsTakeAQuarterOfTheChannels) {
    play(sample::corridor(5), [] {
        install_test_sounds();
        // A quarter of 8 is 2, so two of the four attached sounds may play. Holding them first
        // shows that attaching alone starts none.
        digi_channel_limit_set(8);
        Digi_sounds_held = true;
        for (int sound = 1; sound <= 4; ++sound)
            attach_in(sound, sound);
        EXPECT_TRUE(test::sounds_played().empty());
        Digi_sounds_held = false;
        digi_update_attached();
        EXPECT_EQ(test::sounds_played().size(), 2u);
    });
}

}  // namespace
