/*
 * Checks how sounds share the mixer's channels, using the records of a test audio device. One-off
 * sounds compete for the number set by digi_channel_limit_set(), while loops attached to objects
 * have places of their own. Moves of an object or the ship are heard after digi_update_attached().
 */
#include <gtest/gtest.h>

#include "game/world_test.h"
#include "platform/audio.h"
#include "rules.h"
#include "sound/digi.h"
#include "support/audio.h"

namespace {

class Effects : public WorldTest {
protected:
    Effects() {
        digi_startup();
        enter(corridor_with({sample::BOT_DRONE}));
        Viewer_object = ConsoleObject;
    }

    static int voices_sounding() {
        int count = 0;
        for (int voice = 0; voice < NUM_AUDIO_CHANNELS; ++voice)
            count += test::sound_on_channel(voice).has_value();
        return count;
    }

    static int start_drone(const object& obj) {
        return digi_attach_to_object(SOUND_BOSS_DRONE, object_number(obj), true, F1_0);
    }
};

TEST_F(Effects, ANewSoundCutsOffTheOldestButPassesOverALoudOne) {
    digi_channel_limit_set(2);
    digi_play_sound_2d(SOUND_BIG_EXPLOSION, 2.0_fix);
    // The record is taken at once, as later sounds would be at the back of the list.
    const test::Sound loud = test::sounds_played().back();
    for (int i = 0; i < 5; ++i)
        digi_play_sound_2d(SOUND_ROBOT_HIT, F1_0);
    // The five hits take turns on the one other channel.
    EXPECT_EQ(voices_sounding(), 2);
    EXPECT_EQ(test::sound_on_channel(loud.channel).value().volume, loud.volume);
    EXPECT_EQ(loud.rate, 11025);
}

TEST_F(Effects, ALoopFollowsItsObjectOutsideTheRotationAndEndsWithIt) {
    object& robot = test::robot_in(1);
    digi_channel_limit_set(1);
    ASSERT_GE(start_drone(robot), 0);
    const test::Sound drone = test::sounds_played().back();
    digi_play_sound_2d(SOUND_ROBOT_HIT, F1_0);
    // The limit is 1, yet the loop and the hit both sound.
    EXPECT_EQ(voices_sounding(), 2);

    robot.pos.x += 25.0_fix;
    digi_update_attached();
    EXPECT_GT(test::sound_on_channel(drone.channel).value().pan, drone.pan);
    EXPECT_LT(test::sound_on_channel(drone.channel).value().volume, drone.volume);

    // A new signature means that the slot now holds another object, so the loop must not pass to
    // it.
    robot.signature++;
    digi_update_attached();
    EXPECT_FALSE(test::sound_on_channel(drone.channel));
}

TEST_F(Effects, SixteenLoopsAreTheMostAndAPauseSilencesThem) {
    for (int i = 0; i < MAX_SOUND_OBJECTS; ++i)
        EXPECT_GE(start_drone(test::robot_in(1)), 0);
    // All the loops hang on one robot, so the limit counts loops and not objects.
    EXPECT_EQ(start_drone(test::robot_in(1)), -1);

    digi_pause_effects();
    EXPECT_EQ(voices_sounding(), 0);
    digi_resume_effects();
    ConsoleObject->pos.z += F1_0;
    digi_update_attached();
    EXPECT_EQ(voices_sounding(), MAX_SOUND_OBJECTS);
}

}  // namespace
