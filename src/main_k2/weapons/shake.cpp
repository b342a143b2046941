/*
 * Shakes the ship and the guide, and plays a rumble, for earthshaker detonations and for a level's
 * own tremors. Each frame clears the intensity, lets both sources add to it through one shared
 * function, and then adjusts the looping sound to the sum. Detonations are kept as start times in
 * a small table that another call fills.
 */
#include "weapons/shake.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "flow/clock.h"
#include "flow/game.h"
#include "multi/senders.h"
#include "platform/audio.h"
#include "robots/guide.h"
#include "sound/digi.h"
#include "weapons/scatter.h"

namespace {

constexpr fix FREE_SLOT = 0;
constexpr fix QUAKE_DURATION = 2.0_fix;
constexpr int MAX_STRENGTH = 16;
constexpr int GUIDE_SHAKE_FACTOR = 4;
// The rumble reaches full volume at an intensity of 32, since 32 * 0x800 is F1_0.
constexpr fix VOLUME_PER_STRENGTH = 0x800;

std::array<fix, 4> Earthshaker_detonation_times;
bool Quake_sound_playing;
fix Quake_sound_next_time;

// A detonation in the future happened before the clock wrapped.
bool quake_is_over(fix detonation_time) {
    const fix age = Game_clock - detonation_time;
    return age < 0 || age >= QUAKE_DURATION;
}

void start_rumble() {
    // Overlapping quakes share one looping sound, so only the first starts it.
    if (std::exchange(Quake_sound_playing, true))
        return;
    digi_looping_start(SOUND_QUAKE, F1_0, WHOLE_SOUND, WHOLE_SOUND);
    Quake_sound_next_time = Game_clock + rand_next() / 2;
}

void update_rumble() {
    if (Shake_intensity == 0) {
        digi_looping_stop();
        Quake_sound_playing = false;
    } else if (Game_clock > Quake_sound_next_time) {
        digi_looping_volume_set(std::min(Shake_intensity * VOLUME_PER_STRENGTH, F1_0));
        Quake_sound_next_time = Game_clock + rand_next() / 4 + 0.125_fix;
    }
}

void shake(int strength) {
    strength = std::clamp(strength, 1, MAX_STRENGTH);
    // Adds up over all quakes in the frame, so the total can exceed MAX_STRENGTH.
    Shake_intensity += strength;

    const fix amount = fix_from_int(MAX_STRENGTH - strength) / 32 + 0.1875_fix;
    const fix pitch = fix_mul(rand_centred(), amount);
    const fix bank = fix_mul(rand_centred(), amount);
    ConsoleObject->mtype.phys_info.rot_velocity += {pitch, 0, bank};
    if (object_exists(Buddy_object))
        Objects[Buddy_object].mtype.phys_info.rot_velocity +=
            {GUIDE_SHAKE_FACTOR * pitch, 0, GUIDE_SHAKE_FACTOR * bank};
}

void shake_from_detonations() {
    for (fix& time : Earthshaker_detonation_times) {
        if (time == FREE_SLOT)
            continue;
        if (quake_is_over(time)) {
            time = FREE_SLOT;
        } else {
            start_rumble();
            // Fades with age: 131072 >> 13 is 16 at the detonation, and 8 one second later.
            shake((QUAKE_DURATION - (Game_clock - time)) >> 13);
        }
    }
}

bool tremor_starts() {
    // Comparing with FrameTime keeps the chance over time about the same at any frame rate. A
    // larger frequency value makes tremors rarer.
    if (Level_tremor_duration < 1 || fix_mul(2 * rand_next(), Level_tremor_frequency) >= FrameTime)
        return false;
    Tremor_start_time = Game_clock;
    Tremor_end_time = Game_clock + Level_tremor_duration;
    start_rumble();
    if (game_is(GM_MULTI))
        multi_send_quake_times(Tremor_start_time, Tremor_end_time);
    return true;
}

void shake_from_tremor() {
    const bool in_tremor = Tremor_start_time <= Game_clock && Game_clock < Tremor_end_time;
    // A frequency of zero must be caught here, because the draw in tremor_starts would then
    // succeed on every frame.
    if (Level_tremor_frequency == 0 || !(in_tremor || tremor_starts()))
        return;
    // Adding half the difference avoids the overflow that summing two large times could cause.
    const fix middle = Tremor_start_time + (Tremor_end_time - Tremor_start_time) / 2;
    shake(std::abs(Game_clock - middle) >> 12);
}

}  // namespace

void earthshaker_note_detonation() {
    // Expired slots are freed first. With four quakes still running, a fifth is not recorded.
    std::ranges::replace_if(Earthshaker_detonation_times, quake_is_over, FREE_SLOT);
    const auto slot = std::ranges::find(Earthshaker_detonation_times, FREE_SLOT);
    if (slot != Earthshaker_detonation_times.end())
        *slot = Game_clock;
}

void earthshaker_slots_clear() {
    Earthshaker_detonation_times.fill(FREE_SLOT);
}

void earthshaker_shake_frame() {
    // Last frame's state decides whether the sound is updated, so the first quiet frame still gets
    // the call that stops it.
    const bool was_shaking = std::exchange(Shake_intensity, 0) != 0;
    shake_from_detonations();
    shake_from_tremor();
    if (was_shaking)
        update_rumble();
}
