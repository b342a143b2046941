/*
 * Decides when a robot attacks and carries out its shots and claw strikes. Facing the player
 * raises the goal state toward lock and fire; the shooting steps then check whether firing is
 * allowed, may hold back against a cloaked player, add an aim error, launch the shot and set the
 * timer. A claw strike does its damage and timing in one call. The robot's fire_timer and
 * burst_count pace the attacks from one frame to the next.
 */
#include "robots/gunnery.h"

#include <algorithm>

#include "flow/cheats.h"
#include "flow/clock.h"
#include "misc/rand.h"
#include "robots/ai.h"
#include "robots/ai_multi.h"
#include "robots/awareness.h"
#include "robots/robot_kinds.h"
#include "weapons/laser.h"
#include "world/collide.h"
#include "world/player_death.h"

namespace {

// A dot product of 0.5 is 60 degrees off the heading; the firing cone of 0.875 is about 29.
constexpr fix LOCKING_CONE = 0.5_fix;
constexpr fix CLAW_REACH = 2.0_fix;
constexpr fix LONGEST_BURST_PAUSE = 0.125_fix;

// Claws run on the primary weapon's timer, which any gun but 0 does.
constexpr int CLAW_GUN = 1;

}  // namespace

void ai_update_fire_readiness(object& robot, int visibility, const vm_vector& vec_to_player) {
    if (!ai_has_target(visibility))
        return;
    ai_state& goal = robot.ctype.ai_info.GOAL_STATE;
    const fix dot = vm_vec_dot(robot.orient.fvec, vec_to_player);
    if (dot >= FIRING_CONE || ai_player_is_cloaked()) {
        // Relies on the order of ai_state: flinch, fire and recoil come after lock and are not
        // interrupted.
        if (goal > AIS_LOCK)
            return;
        goal = AIS_FIRE;
        // Renews the timer of the weakest awareness without pulling a stronger one down.
        if (ai_local(robot).player_awareness_type <= AIE_ROBOT_FIRED)
            ai_set_awareness(ai_local(robot), AIE_ROBOT_FIRED);
    } else if (dot >= LOCKING_CONE && goal < AIS_LOCK) {
        goal = AIS_LOCK;
    }
}

bool ai_within_claw_reach(const object& robot, fix distance) {
    return distance < robot.size + ConsoleObject->size + CLAW_REACH;
}

void ai_melee_attack(object& robot, object& ship, const vm_vector& point) {
    if (!Robot_firing_enabled || Objects[local_player().objnum].type == OBJ_GHOST ||
        !robot_is_melee(robot) || ai_local(robot).fire_timer > 0)
        return;
    if (!ai_player_is_cloaked() &&
        ai_within_claw_reach(robot, vm_vec_dist_quick(ConsoleObject->pos, robot.pos))) {
        robot_claw_hits_player(ship, robot, point);
        ai_claw_side_effect(robot);
    }
    // Reached whether or not the claw landed, so a swing at a cloaked or distant player costs the
    // robot its wait as well.
    robot.ctype.ai_info.GOAL_STATE = AIS_RECOIL;
    ai_set_next_fire_time(robot, CLAW_GUN);
}

bool ai_may_shoot(const object& robot) {
    return Robot_firing_enabled && robot.control_type != CT_MORPH && !Player_exploded;
}

bool ai_withholds_shot(const object& robot) {
    if (!ai_player_is_cloaked())
        return false;
    const fix age = Game_clock - ai_sighting_of(robot).time;
    // Up to a quarter of the cloak's duration the shot is never withheld. At half of it the limit
    // is 0x4000, so about half the shots are held back; at the full duration it is 0x8000, which
    // rand_next stays below, and none are.
    return age > CLOAK_DURATION / 4 && rand_next() > fix_div(age, CLOAK_DURATION) / 2;
}

vm_vector ai_random_aim_error() {
    // One level below the hardest the spread is 4, and 0x4000 * 4 makes an error of up to one unit
    // either way on each axis.
    const int spread = (NUM_DIFFICULTY_LEVELS - 1 - Difficulty_level) * 4;
    const fix x = (rand_next() - 0x4000) * spread;
    const fix y = (rand_next() - 0x4000) * spread;
    const fix z = (rand_next() - 0x4000) * spread;
    return {x, y, z};
}

void ai_launch_shot(object& robot, const vm_vector& gun_point, const vm_vector& direction,
                    int weapon_type) {
    const int objnum = object_number(robot);
    Laser_create_from_object(direction, gun_point, objnum, weapon_type, true);
    if (game_is(GM_MULTI)) {
        ai_multi_position_due(robot);
        multi_send_robot_fire(objnum, robot.ctype.ai_info.GUN_NUM, direction);
    }
}

void ai_time_burst(object& robot, bool shot_counts) {
    const robot_info& type = robot_info_of(robot);
    const fix wait = type.firing_wait[Difficulty_level];
    ai_local_state& local = ai_local(robot);
    if (shot_counts)
        local.burst_count++;
    // With 3 shots to a burst and a wait of 1 second, the first two are each followed by 0.125
    // seconds and the third by the full second. A shot that does not count leaves the burst where
    // it was.
    if (local.burst_count < type.rapidfire_count[Difficulty_level]) {
        local.fire_timer = std::min(wait / 2, LONGEST_BURST_PAUSE);
    } else {
        local.fire_timer = wait;
        local.burst_count = 0;
    }
}
