/*
 * Holds the steps that a robot's modes share: looking about, ending an idle frame and fighting.
 * Each works on the robot_frame of the current robot, and the frame_flow it returns is either
 * go_on or the answer of the evading or firing step it handed over to.
 */
#include "robots/ai_modes.h"

#include <cstdlib>

#include "misc/rand.h"
#include "robots/robots_rules.h"

using enum frame_flow;

namespace {

// Each axis of its spin feeds the next, which makes an aimless tumble.
void ai_turn_randomly(robot_frame& frame) {
    constexpr fix NUDGE = 1024;
    constexpr fix FASTEST = 8192;
    if (frame.prev_visibility != VIS_BLOCKED && rand_next() > 0x7400) {
        frame.turn_to_player();
        return;
    }
    vm_vector& spin = frame.robot.mtype.phys_info.rot_velocity;
    spin.y += NUDGE;
    // Uses the y just raised. From rest, one call gives y 1024, x 170 and z 17.
    spin.x += spin.y / 6;
    spin.y += spin.z / 4;
    spin.z += spin.x / 10;
    for (fix* rate : {&spin.x, &spin.y, &spin.z}) {
        // Cuts a rate to a quarter instead of capping it, and keeps its sign: 8200 becomes 2050.
        if (std::abs(*rate) > FASTEST)
            *rate /= 4;
    }
}

}  // namespace

void ai_turn_or_look_about(robot_frame& frame) {
    if (frame.sight.visibility != VIS_BLOCKED)
        frame.turn_to_player();
    else
        ai_turn_randomly(frame);
}

frame_flow ai_idle_after_look(robot_frame& frame, bool sees_player) {
    if (sees_player)
        return ai_evade_idly(frame);
    if (frame.robot.segnum != frame.ai.hide_segment && ai_is_left_alone(frame))
        ai_send_guard_home(frame);
    return go_on;
}

frame_flow ai_fight(robot_frame& frame) {
    const ai_info& ai = frame.ai;
    if (ai.CURRENT_STATE == AIS_REST || ai.GOAL_STATE == AIS_REST)
        return go_on;
    // Without leave to move, the robot skips the dodging and the report below, and only the shot
    // is left to try.
    if (!frame.may_act(PRIORITY_CHASE))
        return ai_fire_anyway(frame);

    ai_dodge_or_circle(frame, ai_chase_distance(frame), false);
    const bool seeking = ai.GOAL_STATE == AIS_SEARCH || ai.GOAL_STATE == AIS_LOCK;
    // A seeking robot turns on odd phases only.
    if ((frame.phase & 1) && seeking) {
        if constexpr (SEEKING_ROBOT_LOOKS_ABOUT)
            ai_turn_or_look_about(frame);
        else if (frame.sight.visibility != VIS_BLOCKED)
            frame.turn_to_player();
    }
    ai_report_manoeuvre(frame);
    ai_raise_guns(frame);
    return go_on;
}
