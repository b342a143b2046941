/*
 * Runs the sniper as a cycle of timed modes: attack along a path, fire when the player is seen,
 * break off, and wait before coming again. The mode and action_timer in the robot's local state
 * carry the cycle from frame to frame, and aipath_follow does the flying. The thief shares the
 * waiting steps and the path distance.
 */
#include "robots/sniper.h"

#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/path_following.h"
#include "world/path_distance.h"
#include "world/wall.h"

namespace {

constexpr fix RETREAT_TIME = 5.0_fix;
constexpr fix WAIT_TIME = 5.0_fix;
constexpr fix ATTACK_TIME = 10.0_fix;
constexpr fix FIRE_TIME = 2.0_fix;
constexpr fix AMBUSH_RANGE = 50.0_fix;
constexpr int ATTACK_DEPTH = 30;

void break_off(object& sniper) {
    // The shift leaves 0 to 15, so the route asks for 10 to 25 segments, keeping clear of the
    // player's segment.
    aipath_wander_route(sniper, (rand_next() >> 11) + 10, ConsoleObject->segnum);
    aipath_trim_start(sniper);
    // About one roll in four backs off at once; the rest start in retreat.
    const ai_mode mode = rand_next() < 0x2000 ? AIM_SNIPER_BACKOFF : AIM_SNIPER_RETREAT;
    ai_set_timed_mode(ai_local(sniper), mode, RETREAT_TIME);
}

}  // namespace

fix ai_path_distance_to_player(const object& robot, int max_depth) {
    return segment_path_distance(robot.pos, robot.segnum, Ai_player_pos, Ai_player_seg, max_depth,
                                 WID_FLY);
}

// Within 50 units the timer does not matter and the wait is over.
bool ai_keeps_waiting(const object& robot, fix dist_to_player) {
    return dist_to_player > AMBUSH_RANGE && ai_local(robot).action_timer > 0;
}

// Having no open way counts as near: these robots open doors.
void ai_leave_ambush(object& robot, ai_mode attack_mode) {
    if (ai_path_distance_to_player(robot, ATTACK_DEPTH) >= STALKING_RANGE)
        return;
    aipath_route_to_player(robot, ATTACK_DEPTH, true);
    ai_set_timed_mode(ai_local(robot), attack_mode, ATTACK_TIME);
}

void ai_sniper_frame(object& sniper, fix dist_to_player, int visibility,
                     const vm_vector& vec_to_player) {
    if (dist_to_player > STALKING_RANGE)
        return;
    ai_local_state& local = ai_local(sniper);
    const bool time_is_up = local.action_timer < 0;
    const bool seen = visibility != VIS_BLOCKED;

    switch (local.mode) {
    case AIM_SNIPER_ATTACK:
        if (time_is_up) {
            ai_set_timed_mode(local, AIM_SNIPER_RETREAT, RETREAT_TIME);
            break;
        }
        aipath_follow(sniper, visibility, visibility, vec_to_player);
        if (seen)
            ai_set_timed_mode(local, AIM_SNIPER_FIRE, FIRE_TIME);
        break;
    case AIM_SNIPER_FIRE:
        if (time_is_up)
            break_off(sniper);
        break;
    case AIM_SNIPER_RETREAT:
    case AIM_SNIPER_BACKOFF:
        if (time_is_up) {
            ai_set_timed_mode(local, AIM_SNIPER_WAIT, WAIT_TIME);
        } else if (seen && local.action_timer <= RETREAT_TIME / 2) {
            ai_set_timed_mode(local, AIM_SNIPER_FIRE, FIRE_TIME / 2);
        } else {
            aipath_follow(sniper, visibility, visibility, vec_to_player);
            // Set after the call because aipath_follow may change the mode, for instance to
            // AIM_SNIPER_FIRE when it replaces a short path. It also turns a retreat into a
            // back-off, in which the robot faces the player.
            local.mode = AIM_SNIPER_BACKOFF;
        }
        break;
    case AIM_SNIPER_WAIT:
        if (!ai_keeps_waiting(sniper, dist_to_player)) {
            // Reset before the attempt: if the way is too long, a distant sniper repeats the
            // costly path search after 5 seconds, not in the next frame. On success
            // ai_leave_ambush overwrites it.
            local.action_timer = WAIT_TIME;
            ai_leave_ambush(sniper, AIM_SNIPER_ATTACK);
        }
        break;
    default:
        ai_set_timed_mode(local, AIM_SNIPER_ATTACK, F1_0);
        break;
    }
}
