#include "world/reactor.h"

#include <algorithm>
#include <cstdlib>

#include "data/level_file.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/saved_game.h"
#include "misc/rand.h"
#include "platform/os/files.h"
#include "sound/digi.h"
#include "world/damage.h"
#include "world/random_vector.h"

namespace {

constexpr fix SIGHT_CHECK_INTERVAL = 5.0_fix;
constexpr fix SIGHT_CHECK_RANGE = 120.0_fix;
constexpr int MAX_EXTRA_SHOTS = 4;
constexpr fix EXTRA_SHOT_SCATTER = F1_0 / 6;

constexpr int DEFAULT_COUNTDOWN = 30;  // seconds
constexpr per_difficulty<int> Reactor_countdown_by_difficulty{90, 60, 45, 35, 30};
constexpr int QUIET_SECONDS = 5;  // before the siren starts

fix Reactor_last_sight_check;

// An alert reactor calms down when the player has slipped out of sight.
void check_sight_now_and_then(object& core) {
    if (Game_clock >= Reactor_last_sight_check &&
        Game_clock <= Reactor_last_sight_check + SIGHT_CHECK_INTERVAL)
        return;
    Reactor_last_sight_check = Game_clock;
    if (reactor_look_for_player(core, SIGHT_CHECK_RANGE) && !Reactor_player_seen)
        Reactor_been_hit = false;
}

// Deeper levels add more stray shots.
void fire_volley(const object& core, int gun, vm_vector direction) {
    reactor_fire(core, gun, direction, true);
    const fix limit = F1_0 / (std::abs(Current_level_num) / 4 + 2);
    for (int shots = 0; rand_next() > limit && shots < MAX_EXTRA_SHOTS; shots++) {
        vm_vec_scale_add_to(direction, vec_random_unit(), EXTRA_SHOT_SCATTER);
        vm_vec_normalize(direction);
        reactor_fire(core, gun, direction, false);
    }
}

fix reload_time() {
    fix time = (NUM_DIFFICULTY_LEVELS - Difficulty_level) * 0.25_fix;
    if (Difficulty_level == 0)
        time += 0.5_fix;
    return game_is(GM_MULTI) ? 2 * time : time;
}

// The level's own time, and a share of it more for each step below the hardest difficulty.
int eased_countdown(int share_divisor) {
    const int easy_steps = NUM_DIFFICULTY_LEVELS - 1 - Difficulty_level;
    return Level_reactor_countdown + easy_steps * Level_reactor_countdown / share_divisor;
}

int rounded_seconds(fix time) {
    return fix_to_int(time + 0.875_fix);
}

int siren_periods_gone(fix time_left) {
    return (fix_from_int(Reactor_total_countdown) - time_left) / COUNTDOWN_SIREN_PERIOD;
}

// The final boss's death ends the game without an escape.
bool countdown_runs() {
    if (!Control_center_destroyed || Endlevel_sequence)
        return false;
    return !on_final_level() || (game_is(GM_MULTI) && !game_is(GM_MULTI_ROBOTS));
}

int level_countdown_seconds() {
    return Level_reactor_countdown == DEFAULT_COUNTDOWN
               ? Reactor_countdown_by_difficulty[Difficulty_level]
               : eased_countdown(2);
}

// Against the seconds shown last, so that a lengthened countdown speaks again.
void play_countdown_sounds(fix before, fix now, int seconds_before) {
    if (before > COUNTDOWN_FINAL_WARNING && now <= COUNTDOWN_FINAL_WARNING)
        digi_play_sound_2d(SOUND_COUNTDOWN_FINAL_WARNING, COUNTDOWN_VOLUME);
    if (seconds_before != Reactor_seconds_left)
        countdown_announce_second(Reactor_total_countdown);
    if (now > 0 && siren_periods_gone(before) != siren_periods_gone(now) &&
        Reactor_seconds_left < Reactor_total_countdown - QUIET_SECONDS)
        digi_play_sound_2d(SOUND_COUNTDOWN_SIREN, COUNTDOWN_VOLUME);
    if (before > 0 && now <= 0)
        digi_play_sound_2d(SOUND_MINE_BLOWS_UP, F1_0);
}

}  // namespace

reactor reactor_type_of(const object& core) {
    return Reactors[core.id];
}

fix reactor_level_shields() {
    if (Level_reactor_strength != -1)
        return fix_from_int(Level_reactor_strength);
    if (Current_level_num < 0)
        return 200.0_fix + 150.0_fix * -Current_level_num;
    return (Current_level_num + 4) * 50.0_fix;
}

void reactor_frame(object& core) {
    if (!reactor_may_fire())
        return;
    if (!Reactor_been_hit && !Reactor_player_seen) {
        reactor_keep_watch(core);
        return;
    }
    check_sight_now_and_then(core);

    if (const std::optional<reactor_aim> aim = reactor_take_aim()) {
        fire_volley(core, aim->gun, aim->direction);
        Reactor_next_fire_time = reload_time();
    }
}

void reactor_destroyed(object* core) {
    if (game_is(GM_MULTI_ROBOTS) && Control_center_destroyed)
        return;
    // A reactor shot down after a cheat, a second reactor or a second boss finds the countdown
    // already running, which must not start again at its full length.
    const bool countdown_running = Control_center_destroyed;
    reactor_open_escape_route(core);
    if (Current_level_num < 0)
        os_remove_file(SECRET_LEVEL_FILE);
    if (countdown_running)
        return;
    Reactor_total_countdown = level_countdown_seconds();
    Reactor_countdown_time = fix_from_int(Reactor_total_countdown);
    // The countdown's status may go out before its first frame, and would tell the seconds left
    // of the last countdown: a player who learns of the end from it would die at once.
    Reactor_seconds_left = Reactor_total_countdown;
}

// Without the total the siren would stay silent; a lengthened countdown counts from its length.
void reactor_countdown_restored() {
    if (!Control_center_destroyed)
        return;
    Reactor_total_countdown = level_countdown_seconds();
    if (Reactor_countdown_time > fix_from_int(Reactor_total_countdown))
        Reactor_total_countdown = fix_to_int(Reactor_countdown_time) + 2;  // as it was lengthened
    Reactor_seconds_left = rounded_seconds(Reactor_countdown_time);
}

void reactor_countdown_at_most(int seconds) {
    const fix most = fix_from_int(std::max(seconds, 0));
    if (!Control_center_destroyed || Reactor_countdown_time <= most)
        return;
    Reactor_countdown_time = most;
    Reactor_seconds_left = rounded_seconds(most);
}

void reactor_extend_countdown() {
    if (!Control_center_destroyed)
        return;
    Reactor_countdown_time += fix_from_int(eased_countdown(4));
    Reactor_total_countdown = fix_to_int(Reactor_countdown_time) + 2;
}

void reactor_countdown_frame() {
    reactor_dead_sparks();
    if (!countdown_runs())
        return;
    countdown_shake_ship(Difficulty_level == 0 ? 4 : 1);

    const fix before = Reactor_countdown_time;
    const int seconds_before = Reactor_seconds_left;
    Reactor_countdown_time -= Frame_time_unclamped;
    Reactor_seconds_left = rounded_seconds(Reactor_countdown_time);
    play_countdown_sounds(before, Reactor_countdown_time, seconds_before);
    if (Reactor_countdown_time <= 0 && countdown_white_out(-Reactor_countdown_time))
        player_died();
}
