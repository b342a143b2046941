// Robots that tumble and spark before they explode.

#include <algorithm>

#include "data/piggy.h"
#include "flow/clock.h"
#include "flow/levels.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/animation.h"
#include "robots/robot_kinds.h"
#include "robots/thief.h"
#include "sound/digi.h"

namespace {

constexpr fix SHORTEST_ROLL = 0.25_fix;
constexpr int LONGEST_ROLL_SECONDS = 6;

fix sound_length(int sound) {
    const int loaded = digi_map_sound(sound);
    // A sound that is not loaded, or a sample rate of 0, counts as one second long, which also
    // avoids a division by zero.
    if (loaded < 0 || Digi_sample_rate == 0)
        return F1_0;
    return fix_div(static_cast<int>(Game_sounds[loaded].samples.size()), Digi_sample_rate);
}

void maybe_spark(object& robot, const death_roll& roll, int rate, fix least_size, bool with_sound) {
    // The chance scales with the frame's length, so the average is about 2 * rate sparks a second
    // at any frame rate that leaves it below one per frame: 16 for a rate of 8.
    if (rand_next() >= FrameTime * rate)
        return;
    // With a spark_size of 4.0 the factor is 64 / 8 = 8, so a least_size of 0.5 gives sizes from 4
    // to 8, and 1.0 gives 8 to 12.
    const fix size = fix_to_int(roll.spark_size * 16) * (rand_next() + least_size) / 8;
    object_spark_on_object(robot, size, with_sound);
}

}  // namespace

bool ai_death_roll_step(object& robot, const death_roll& roll, bool& sound_on) {
    const fix end_time = roll.start_time + (roll.duration == 0 ? SHORTEST_ROLL : roll.duration);
    ai_death_spin(robot, Game_clock - roll.start_time);

    // The sound is started so late that it ends with the roll. In a roll of 6 seconds with a sound
    // of 2, sparks fly for 4 seconds, then the sound starts once and the sparks double in rate and
    // fall silent. sound_on belongs to the caller and must last between frames.
    if (Game_clock < end_time - sound_length(roll.sound)) {
        maybe_spark(robot, roll, 8, 0.5_fix, true);
    } else if (sound_on) {
        maybe_spark(robot, roll, 16, F1_0, false);
    } else {
        sound_on = true;
        digi_attach_to_object_range(roll.sound, object_number(robot), false, roll.volume,
                                    roll.volume * 256);
    }
    return Game_clock > end_time;
}

void robot_start_dying(object& robot) {
    ai_info& ai = robot.ctype.ai_info;
    ai.dying_start_time = Game_clock;
    ai.dying_sound_on = false;
    ai.SKIP_FRAMES = 0;
}

bool ai_dying_frame(object& robot) {
    ai_info& ai = robot.ctype.ai_info;
    // A start time of 0 means the robot is not dying, and the caller learns that from false.
    if (ai.dying_start_time == 0)
        return false;

    const robot_info& type = robot_info_of(robot);
    // A death_roll of 4 lasts 4 / 2 + 1 = 3 seconds with sparks of 0.5 and a volume of 2; from 10
    // on the length stays at 6.
    const death_roll roll{
        .start_time = ai.dying_start_time,
        .duration = fix_from_int(std::min(type.death_roll / 2 + 1, LONGEST_ROLL_SECONDS)),
        .sound = type.deathroll_sound,
        .spark_size = fix_from_int(type.death_roll) / 8,
        .volume = fix_from_int(type.death_roll) / 2};
    // The roll goes on reporting its end in later frames, so the flag keeps a robot that is
    // already blowing up from exploding again.
    if (ai_death_roll_step(robot, roll, ai.dying_sound_on) && !(robot.flags & OF_BLOWING_UP)) {
        ai_death_explosion(robot);
        if (Current_level_num < 0 && robot_is_thief(robot))
            thief_recreate(robot);
    }
    return true;
}
