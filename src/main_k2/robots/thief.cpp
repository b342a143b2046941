/*
 * Runs the thief's cycle of attacking, retreating and lying in wait, and makes a new thief when
 * one has died. thief_frame picks the step by the mode in the local state, and each step sets the
 * next mode, mostly with a timer. A touch, seen as a raised awareness type, cuts a step short and
 * is cleared once handled. Flying is left to aipath_follow, while the long waits before the next
 * attack shrink as difficulty rises.
 */
#include "robots/thief.h"

#include "flow/clock.h"
#include "flow/levels.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/movement.h"
#include "robots/path_following.h"
#include "robots/robot_kinds.h"
#include "robots/sniper.h"
#include "weapons/drops.h"
#include "world/geometry.h"
#include "world/player_death.h"
#include "world/station.h"

namespace {

constexpr per_difficulty<fix> Thief_wait_times{30.0_fix, 25.0_fix, 20.0_fix, 15.0_fix, 10.0_fix};

constexpr fix NEVER = 0x3F000000;
constexpr fix POUNCING_RANGE = 100.0_fix;
constexpr fix SAFE_DISTANCE = 100.0_fix;
constexpr int FLIGHT_LENGTH = 10;

// When the thief that replaces a dead one gets its own starting loot.
fix Thief_reinit_time = NEVER;

fix wait_time() {
    return Thief_wait_times[Difficulty_level];
}

bool was_touched(const object& thief) {
    return ai_local(thief).player_awareness_type >= AIE_PLAYER_BUMP;
}

void refill_new_thief() {
    // Only levels with a negative number refill a new thief, although thief_recreate sets the time
    // on every level.
    if (Current_level_num >= 0 || Game_clock <= Thief_reinit_time)
        return;
    // The loot is given only within 2 seconds of the due time. If it falls due at 110, a frame at
    // 110.5 fills the thief, while one at 113 merely clears the time.
    if (Game_clock - Thief_reinit_time < 2.0_fix)
        thief_init_level();
    Thief_reinit_time = NEVER;
}

// From afar it only comes on while the player looks elsewhere.
void pounce(object& thief, fix dist_to_player, const vm_vector& vec_to_player) {
    // vec_to_player runs from thief to player, so a dot product below -0.5 means that the player
    // faces within 60 degrees of the thief.
    if (dist_to_player > 60.0_fix &&
        vm_vec_dot(vec_to_player, ConsoleObject->orient.fvec) < -0.5_fix)
        thief_flee(thief);
    ai_turn_towards_vector(vec_to_player, thief, 0.25_fix);
    ai_move_towards_vector_strong(thief, vec_to_player);
}

void attack(object& thief, fix dist_to_player, int visibility, const vm_vector& vec_to_player) {
    ai_local_state& local = ai_local(thief);
    if (was_touched(thief)) {
        // Cleared so that one touch is answered once, not in every frame after it.
        local.player_awareness_type = AIE_NONE;
        // About three touches in four send it fleeing; otherwise it presses on.
        if (rand_next() > 0x2000)
            thief_flee(thief);
    } else if (local.action_timer < 0) {
        // The timer is renewed for one second at a time, so the route keeps up with a moving
        // player.
        aipath_route_to_player(thief, 100, false);
        ai_set_timed_mode(local, AIM_THIEF_ATTACK, F1_0);
    } else if (visibility != VIS_BLOCKED && dist_to_player < POUNCING_RANGE) {
        // Close and in view, it leaves the path and flies straight at the player.
        pounce(thief, dist_to_player, vec_to_player);
    } else if (thief.ctype.ai_info.path_length >= 2 || Frame_counter % 16 == 0) {
        aipath_follow(thief, visibility, visibility, vec_to_player);
    }
}

bool is_at_end_of_path(const ai_info& ai) {
    // The end depends on the direction: with 5 points it is index 4 going forward and index 0
    // going back.
    return ai.PATH_DIR > 0 ? ai.path_index >= ai.path_length - 1 : ai.path_index <= 0;
}

// A cornered thief breaks out past the player, and a hurt one is quicker to feel cornered.
void run_further(object& thief) {
    ai_local(thief).player_awareness_type = AIE_NONE;
    aipath_wander_route(thief, FLIGHT_LENGTH, ConsoleObject->segnum);
    const bool hurt = thief.shields < robot_info_of(thief).strength / 4;
    // The first route avoids the player's segment. If it comes out too short, the second drops
    // that limit: a route of 6 points will do for a healthy thief, but not for one below a quarter
    // of its strength.
    if (thief.ctype.ai_info.path_length <= (hurt ? 7 : 3))
        aipath_wander_route(thief, FLIGHT_LENGTH);
    // The timer is left alone, so running further does not lengthen the retreat.
    ai_local(thief).mode = AIM_THIEF_RETREAT;
}

void retreat(object& thief, fix dist_to_player, int visibility, const vm_vector& vec_to_player) {
    if (ai_local(thief).action_timer < 0) {
        ai_set_timed_mode(ai_local(thief), AIM_THIEF_WAIT, wait_time());
        return;
    }
    // Far off, unseen and untouched, it stays put and saves the path work until the timer runs
    // out.
    if (dist_to_player > SAFE_DISTANCE && visibility == VIS_BLOCKED && !was_touched(thief))
        return;
    aipath_follow(thief, visibility, visibility, vec_to_player);
    if (is_at_end_of_path(thief.ctype.ai_info))
        run_further(thief);
}

void lie_in_wait(object& thief, fix dist_to_player, int visibility) {
    ai_local_state& local = ai_local(thief);
    if (was_touched(thief)) {
        local.player_awareness_type = AIE_NONE;
        aipath_route_to_player(thief, 30, true);
        ai_set_timed_mode(local, AIM_THIEF_ATTACK, 5.0_fix);
    } else if (visibility != VIS_BLOCKED) {
        aipath_wander_route(thief, 15, ConsoleObject->segnum);
        // Only the mode changes here, so the retreat lasts for what is left of the waiting time.
        local.mode = AIM_THIEF_RETREAT;
    } else if (!ai_keeps_waiting(thief, dist_to_player)) {
        // Set before the attempt, so that a thief whose way is too long tries again after half a
        // wait. ai_leave_ambush replaces it on success.
        local.action_timer = wait_time() / 2;
        ai_leave_ambush(thief, AIM_THIEF_ATTACK);
    }
}

int segment_for_new_thief() {
    // Tries ten depths, from 20 down to 11, so the new thief appears as far from the player as it
    // can within that range.
    for (int depth = 20; depth > 10; depth--) {
        const int segnum = segment_pick_connected(*ConsoleObject, depth);
        if (segnum != -1 && segment_data(segnum).special != SEGMENT_IS_REACTOR)
            return segnum;
    }
    // Scales a 15-bit roll to a segment number: 16384 with a highest index of 900 gives 450.
    return rand_next() * Highest_segment_index >> 15;
}

}  // namespace

void thief_flee(object& thief) {
    aipath_wander_route(thief, FLIGHT_LENGTH, ConsoleObject->segnum);
    // Half a wait, so 10 seconds on difficulty 2, where the full one is 20.
    ai_set_timed_mode(ai_local(thief), AIM_THIEF_RETREAT, wait_time() / 2);
}

void thief_frame(object& thief, fix dist_to_player, int visibility,
                 const vm_vector& vec_to_player) {
    // Comes before the distance test, so a thief too far away to act still gets its loot on time.
    refill_new_thief();
    ai_local_state& local = ai_local(thief);
    // A running timer is what lets a distant thief rest; once it has run out, the step below is
    // taken even from there.
    if (dist_to_player > STALKING_RANGE && local.action_timer > 0)
        return;
    // Repeated in each frame, so no attack or wait goes on while the player is dead.
    if (Player_is_dead)
        local.mode = AIM_THIEF_RETREAT;

    switch (local.mode) {
    case AIM_THIEF_ATTACK:
        attack(thief, dist_to_player, visibility, vec_to_player);
        break;
    case AIM_THIEF_RETREAT:
        retreat(thief, dist_to_player, visibility, vec_to_player);
        break;
    case AIM_THIEF_WAIT:
        lie_in_wait(thief, dist_to_player, visibility);
        break;
    default:
        ai_set_timed_mode(local, AIM_THIEF_ATTACK, F1_0);
        break;
    }
}

void thief_recreate(const object& dead_thief) {
    const int segnum = segment_for_new_thief();
    const object* thief = robot_create_morphing(segnum, segment_center(segnum), dead_thief.id);
    // If no robot could be created there is nothing to set up, and the refill time stays as it
    // was.
    if (!thief)
        return;
    // With this behaviour the path code treats the thief as a sniper: it hurries, and a path that
    // is too short is replaced.
    ai_init_object(object_number(*thief), AIB_SNIPER, -1);
    Thief_reinit_time = Game_clock + 10.0_fix;
}
