/*
 * Runs a boss for one frame at a time: its death roll, its cloaking and teleporting, and the
 * robots that it gates in. boss_super_frame first calls boss_frame and then adds the gating. The
 * timers and hit flags are globals compared with Game_clock, not fields of the object, so there is
 * one set of them for whichever boss is passed in. Cloaking, teleporting and gating each ask
 * ai_multi_may_act before they happen.
 */
#include "robots/boss.h"

#include <array>
#include <utility>

#include "data/ids.h"
#include "flow/clock.h"
#include "misc/rand.h"
#include "multi/network.h"
#include "robots/ai.h"
#include "robots/ai_multi.h"
#include "robots/animation.h"
#include "sound/digi.h"
#include "world/effects.h"

namespace {

// A type that is listed more often is gated in more often: 8 stands four times among the 21
// entries, 20 three times.
constexpr std::array<uint8_t, 21> Super_boss_gate_types{0,  1,  8, 9, 10, 11, 12, 15, 16, 18, 19,
                                                        20, 22, 0, 8, 11, 19, 20, 8,  20, 8};

constexpr fix GATING_RANGE = 150.0_fix;
constexpr fix DEATH_ROLL_TIME = 6.0_fix;
// In 16.16 fixed point this is about 3.32 seconds, which leaves about 2.68 of the six for the
// sound.
constexpr fix DEATH_SOUND_START = 217580;  // so that it ends with the roll

bool Gate_effect_announced;

void maybe_spark(object& boss, int rate, fix least_size, bool with_sound) {
    // rand_next() stays below 32768 while a second is 65536, so a rate of 8 gives about 16 sparks
    // a second, whatever the frame rate.
    if (rand_next() < FrameTime * rate)
        object_spark_on_object(boss, rand_next() * 8 + least_size, with_sound);
}

void boss_dying_frame(object& boss) {
    const fix elapsed = Game_clock - Boss_dying_start_time;
    ai_death_spin(boss, elapsed);
    // The second test sets the flag as it reads it. The first frame past the start finds it false
    // and goes on to play the sound once; later frames find it true and throw larger sparks.
    if (elapsed <= DEATH_SOUND_START)
        maybe_spark(boss, 8, 4.0_fix, true);
    else if (std::exchange(Boss_dying_sound_playing, true))
        maybe_spark(boss, 16, 8.0_fix, false);
    else
        digi_attach_to_object_range(SOUND_BOSS_DYING, object_number(boss), false, 4.0_fix,
                                    1024.0_fix);
    if (elapsed > DEATH_ROLL_TIME)
        boss_finish_dying(boss);
}

void run_cloak(object& boss) {
    if (boss_teleport_is_due()) {
        if (ai_multi_may_act(boss, PRIORITY_TELEPORT))
            boss_teleport(boss);
    } else if (std::exchange(Boss_hit_this_frame, false)) {
        // Moving the last teleport into the past brings the next one nearer. The flag is cleared
        // as it is read, so each hit frame counts once.
        Boss_last_teleport_time -= Boss_teleport_interval / 4;
    }
    if (Game_clock > Boss_cloak_end_time)
        boss.ctype.ai_info.IS_CLOAKED = 0;
}

void show_gate_effect(const object& boss, bool on) {
    (on ? effects_restart : effects_stop)(EFFECT_BOSS_GATE);
    // The effect is set on each call, but the other players are told only when its state changes.
    if (game_is(GM_MULTI) && std::exchange(Gate_effect_announced, on) != on)
        multi_send_boss_action(object_number(boss),
                               on ? BOSS_ACTION_START_EFFECT : BOSS_ACTION_STOP_EFFECT, 0, 0);
}

void gate_random_robot(const object& boss) {
    // Scales a 15-bit random number to an index: 16384 * 21 >> 15 is 10, which picks type 19.
    const int type = Super_boss_gate_types[rand_next() * Super_boss_gate_types.size() >> 15];
    const int objnum = boss_gate_in_robot(type, -1);
    if (objnum >= 0 && game_is(GM_MULTI))
        multi_send_boss_action(object_number(boss), BOSS_ACTION_GATE_IN, type, objnum);
}

}  // namespace

void boss_clear_hit_flag() {
    Boss_been_hit = false;
}

int boss_drone_sound(const object&) {
    return SOUND_BOSS_DRONE;
}

void boss_load_weapons(object& boss) {
    ai_local(boss).fire_timer = 0;
}

void boss_init_gated_robot(object& robot) {
    ai_init_object(object_number(robot), robot.id == ROBOT_BOMB_LAYER ? AIB_FLEE : AIB_NORMAL, -1);
}

void boss_frame(object& boss) {
    if (Boss_dying) {
        boss_dying_frame(boss);
        return;
    }
    boss_clamp_times();
    if (boss.ctype.ai_info.IS_CLOAKED == 1) {
        run_cloak(boss);
    } else if ((Game_clock - Boss_cloak_end_time > Boss_cloak_interval || Boss_hit_this_frame) &&
               ai_multi_may_act(boss, PRIORITY_CLOAK)) {
        Boss_hit_this_frame = false;
        boss_cloak(boss);
    }
}

void boss_super_frame(object& boss, fix distance, int visibility) {
    boss_frame(boss);
    // With several players only the master gates robots in. Alone, the boss holds back only when
    // the player is both far away and out of sight.
    if (game_is(GM_MULTI) ? !network_local_is_master()
                          : distance >= GATING_RANGE && visibility == VIS_BLOCKED)
        return;
    const fix since_gate = Game_clock - Boss_last_gate_time;
    // The effect gives warning during the second half of the wait: with an interval of 4 seconds
    // it shows after 2, and a robot is due after 4.
    show_gate_effect(boss, since_gate > Boss_gate_interval / 2);
    if (since_gate > Boss_gate_interval && ai_multi_may_act(boss, PRIORITY_GATE))
        gate_random_robot(boss);
}
