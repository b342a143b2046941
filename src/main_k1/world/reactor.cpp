// The reactor's fire, and a countdown that is kept by the station of the reactor's segment.
#include "world/reactor.h"

#include <algorithm>
#include <span>

#include "data/ids.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "misc/rand.h"
#include "sound/digi.h"
#include "weapons/explosion.h"
#include "world/random_vector.h"
#include "world/station.h"

namespace {

constexpr int SECOND_SHOT_CHANCE = 8191;  // of 32768
constexpr fix SECOND_SHOT_SCATTER = 0.25_fix;
constexpr fix QUIET_TIME = 5.0_fix;  // before the siren starts
constexpr fix BLAST_GROWTH = 10;     // of its size, with each sound of the siren

void fire_volley(const object& core, const reactor_aim& aim) {
    reactor_fire(core, aim.gun, aim.direction, true);
    if (rand_next() >= SECOND_SHOT_CHANCE)
        return;
    const vm_vector stray = vm_vec_scale_add(aim.direction, vec_random_unit(), SECOND_SHOT_SCATTER);
    reactor_fire(core, aim.gun, vm_vec_copy_normalize(stray), true);
}

fix reload_time() {
    return (NUM_DIFFICULTY_LEVELS - Difficulty_level) * (game_is(GM_MULTI) ? 0.5_fix : 0.25_fix);
}

int countdown_seconds() {
    return 50 - 5 * Difficulty_level;
}

// The times count up from the reactor's death.
void announce_progress(const station& s, fix before) {
    const fix end = fix_from_int(countdown_seconds());
    const auto just_passed = [&](fix time) { return before < time && s.timer >= time; };

    if (just_passed(end - COUNTDOWN_FINAL_WARNING))
        digi_play_sound_2d(SOUND_COUNTDOWN_FINAL_WARNING, COUNTDOWN_VOLUME);
    if (fix_to_int(before) != fix_to_int(s.timer))
        countdown_announce_second(countdown_seconds());

    const int periods = s.timer / COUNTDOWN_SIREN_PERIOD;
    if (s.timer > QUIET_TIME && s.timer < end && periods != before / COUNTDOWN_SIREN_PERIOD) {
        explosion_create(s.segnum, s.centre, periods * BLAST_GROWTH, VCLIP_SMALL_EXPLOSION);
        digi_play_sound_2d(SOUND_COUNTDOWN_SIREN, COUNTDOWN_VOLUME);
    }
    if (just_passed(end))
        digi_play_sound_2d(SOUND_MINE_BLOWS_UP, F1_0);
}

}  // namespace

// There is only one kind.
reactor reactor_type_of(const object& core) {
    reactor type{core.rtype.pobj_info.model_num, N_controlcen_guns, {}, {}};
    std::ranges::copy(Controlcen_gun_points, type.gun_points.begin());
    std::ranges::copy(Controlcen_gun_dirs, type.gun_dirs.begin());
    return type;
}

fix reactor_level_shields() {
    if (Current_level_num < 0)
        return (2 - Current_level_num) * 100.0_fix;
    return (Current_level_num + 4) * 50.0_fix;
}

void reactor_frame(object& core) {
    if (!reactor_may_fire())
        return;
    if (!Reactor_been_hit && !Reactor_player_seen) {
        reactor_keep_watch(core);
    } else if (const std::optional<reactor_aim> aim = reactor_take_aim()) {
        fire_volley(core, *aim);
        Reactor_next_fire_time = reload_time();
    }
}

void reactor_destroyed(object* core) {
    // The countdown's status may go out before its station's first frame, and would tell the
    // seconds left of the last countdown: a player who learns of the end from it would die at once.
    if (!Control_center_destroyed)
        Reactor_seconds_left = countdown_seconds();
    reactor_open_escape_route(core);
}

// The countdown's station counts the time since the reactor's death.
void reactor_countdown_at_most(int seconds) {
    if (!Control_center_destroyed)
        return;
    const fix gone_at_least = fix_from_int(countdown_seconds() - std::max(seconds, 0));
    for (station& s : std::span(Stations).first(Num_fuelcenters)) {
        if (s.type != SEGMENT_IS_REACTOR || s.timer >= gone_at_least)
            continue;
        s.timer = gone_at_least;
        Reactor_seconds_left = countdown_seconds() - fix_to_int(s.timer);
    }
}

void reactor_countdown_frame(station& s) {
    if (!Control_center_destroyed)
        return;
    countdown_shake_ship(1);

    const fix before = s.timer;
    s.timer += Frame_time_unclamped;
    Reactor_seconds_left = countdown_seconds() - fix_to_int(s.timer);
    announce_progress(s, before);

    const fix overtime = s.timer - fix_from_int(countdown_seconds());
    if (overtime >= 0 && countdown_white_out(overtime)) {
        s.timer = STATION_TIMER_UNSTARTED;
        s.max_capacity = Station_capacity;
        player_died();
    }
}
