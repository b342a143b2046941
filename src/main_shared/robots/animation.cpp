/*
 * Turns a robot's awareness into a goal state, then shows that state by turning the joints of its
 * model. ai_follow_awareness looks the goal up in Ai_transition, ai_animate_to_goal stores a
 * target angle and a turning rate for the joints that are out of pose, and ai_animate_joints moves
 * the angles by one frame's worth. The current state takes the value of the goal only once the
 * body's joints are found in the pose, so the two may differ for many frames. The targets and
 * rates are kept in the robot's ai_local_state.
 */
#include "robots/animation.h"

#include <array>
#include <cstdlib>

#include "data/sound_numbers.h"
#include "flow/clock.h"
#include "robots/ai.h"
#include "robots/awareness.h"
#include "robots/robot_kinds.h"
#include "robots/robot_model.h"
#include "sound/digi.h"
#include "weapons/explosion.h"

// The entries are ai_state values: 1 rest, 3 lock, 4 flinch, 5 fire, 6 recoil, 7 error.
const uint8_t Ai_transition[AIE_MAX][AIS_ERROR][AIS_ERROR] = {
    // After a robot fired.
    {{7, 3, 3, 3, 4, 5, 6},
     {7, 3, 3, 3, 4, 5, 6},
     {7, 3, 3, 3, 4, 5, 6},
     {7, 3, 3, 3, 4, 5, 6},
     {7, 1, 3, 3, 3, 5, 6},
     {7, 5, 5, 5, 4, 5, 6},
     {7, 3, 3, 3, 4, 5, 5}},
    // After a noise.
    {{7, 3, 3, 3, 4, 5, 6},
     {7, 3, 3, 3, 4, 5, 6},
     {7, 3, 3, 3, 4, 5, 6},
     {7, 3, 3, 3, 4, 5, 6},
     {7, 3, 3, 3, 3, 4, 4},
     {7, 1, 3, 3, 3, 5, 6},
     {7, 3, 3, 3, 4, 5, 5}},
    // After a bump.
    {{7, 3, 3, 3, 4, 5, 6},
     {7, 3, 3, 3, 4, 5, 6},
     {7, 3, 3, 3, 4, 5, 6},
     {7, 3, 3, 3, 4, 5, 6},
     {7, 4, 4, 4, 3, 4, 4},
     {7, 1, 3, 3, 3, 5, 6},
     {7, 3, 3, 3, 4, 5, 5}},
    // After a hit.
    {{7, 4, 4, 4, 4, 4, 4},
     {7, 4, 4, 4, 4, 4, 4},
     {7, 4, 4, 4, 4, 4, 4},
     {7, 4, 4, 4, 4, 4, 4},
     {7, 4, 4, 4, 4, 4, 4},
     {7, 4, 4, 4, 4, 4, 4},
     {7, 4, 4, 4, 4, 4, 4}},
};

namespace {

// Indexed by ai_state. Search and lock share the alert pose; none, rest and error share the rest
// pose.
constexpr std::array<animation_state, AIS_MAX> Ai_state_to_anim{
    AS_REST, AS_REST, AS_ALERT, AS_ALERT, AS_FLINCH, AS_FIRE, AS_RECOIL, AS_REST};

constexpr std::array JOINT_AXES{&vm_angles::pitch, &vm_angles::bank, &vm_angles::heading};

constexpr int BASE_JOINT_RATE = 0x1000;  // angle units a second
// A melee robot turns at 0x1000 * 24 = 98304 units a second, too much for 16 bits; divided by 16
// it is stored as 6144, and turn_joint multiplies it back.
constexpr int JOINT_RATE_UNIT = 16;      // rates are stored in these, to fit an angle

constexpr int BODY = 0;  // of the joint lists

int joint_rate(const object& robot, animation_state anim) {
    int factor = 1;
    // Being melee is tested first, so such a robot keeps the factor of 24 even in a flinch or a
    // recoil.
    if (robot_is_melee(robot))
        factor = 24;
    else if (anim == AS_FLINCH || anim == AS_RECOIL)
        factor = 4;
    return BASE_JOINT_RATE * factor / JOINT_RATE_UNIT;
}

int submodel_count(const object& robot) {
    return Polygon_models[robot.rtype.pobj_info.model_num].n_models;
}

// True when the joints have the pose already.
bool aim_joints(object& robot, int gun, animation_state anim) {
    ai_local_state& local = ai_local(robot);
    const int rate = joint_rate(robot, anim);
    bool posed = true;
    for (const auto& [joint, pose] : robot_joint_list(robot.id, gun, anim)) {
        // A pose list may name a joint that this model lacks; it is passed over and does not count
        // against the pose.
        if (joint >= submodel_count(robot))
            continue;
        for (const auto axis : JOINT_AXES) {
            // The cast wraps the difference to a signed angle, so its sign gives the shorter way
            // round. From -0x7000 to 0x7000 the difference of 0xE000 becomes -0x2000, and the
            // joint turns backwards through the half circle.
            const auto shortest_turn =
                static_cast<fix_angle>(pose.*axis - robot.rtype.pobj_info.anim_angles[joint].*axis);
            if (shortest_turn == 0)
                continue;
            posed = false;
            local.joint_goal_angles[joint].*axis = pose.*axis;
            local.joint_delta_angles[joint].*axis =
                static_cast<fix_angle>(shortest_turn < 0 ? -rate : rate);
        }
    }
    return posed;
}

// A recoil or a flinch is passed through once: when reached, the gun's goal moves on to fire or
// lock. The goal is held by reference, so it has to be copied to gun_state before it is changed.
void reach_gun_goal(ai_local_state& local, int gun) {
    ai_state& goal = local.gun_goal_state[gun];
    local.gun_state[gun] = goal;
    if (goal == AIS_RECOIL)
        goal = AIS_FIRE;
    else if (goal == AIS_FLINCH)
        goal = AIS_LOCK;
}

void turn_joint(fix_angle& angle, fix_angle goal, fix_angle rate) {
    const int remaining = std::abs(static_cast<fix_angle>(goal - angle));
    if (remaining == 0)
        return;
    // At the plain rate of 256 and a frame of 1/32 second, fix_mul gives 8 and the step is 128
    // angle units. A step longer than what remains lands exactly on the goal, which matters
    // because aim_joints accepts a pose only at a difference of zero.
    const int step = fix_mul(rate, FrameTime) * JOINT_RATE_UNIT;
    angle = std::abs(step) > remaining ? goal : static_cast<fix_angle>(angle + step);
}

ai_state next_goal_state(const ai_info& ai, ai_awareness awareness) {
    // The table has rows and columns for the states below AIS_ERROR, so an error state would index
    // past its end. The awareness must not be AIE_NONE either, since it is used less one;
    // ai_follow_awareness returns early for that.
    if (ai.CURRENT_STATE == AIS_ERROR || ai.GOAL_STATE == AIS_ERROR)
        return AIS_REST;
    const auto goal =
        static_cast<ai_state>(Ai_transition[awareness - 1][ai.CURRENT_STATE][ai.GOAL_STATE]);
    return goal == AIS_ERROR ? AIS_REST : goal;
}

}  // namespace

void ai_follow_awareness(object& robot) {
    ai_info& ai = robot.ctype.ai_info;
    ai_local_state& local = ai_local(robot);
    if (local.player_awareness_type == AIE_NONE)
        return;
    ai.GOAL_STATE = next_goal_state(ai, local.player_awareness_type);
    // Lowered after the lookup, so that the hit has chosen the goal first. The call also restarts
    // the awareness timer.
    if (local.player_awareness_type == AIE_PLAYER_HIT)
        ai_set_awareness(local, AIE_PLAYER_BUMP);
    if (ai.CURRENT_STATE == AIS_NONE)
        ai.CURRENT_STATE = AIS_REST;
}

bool ai_animate_to_goal(object& robot) {
    const int gun_count = robot_info_of(robot).n_guns;
    if (gun_count == 0)
        return false;

    ai_info& ai = robot.ctype.ai_info;
    const animation_state anim = Ai_state_to_anim[ai.GOAL_STATE];
    const bool body_posed = aim_joints(robot, BODY, anim);
    // List 0 is the body and the guns follow from 1, hence the inclusive end. Their results are
    // ignored: a gun that is still turning does not hold the state back.
    for (int gun = BODY + 1; gun <= gun_count; gun++)
        aim_joints(robot, gun, anim);

    if (body_posed) {
        for (int gun = 0; gun <= gun_count; gun++)
            reach_gun_goal(ai_local(robot), gun);
        ai.CURRENT_STATE = ai.GOAL_STATE;
    }
    return true;
}

void ai_animate_joints(object& robot) {
    const ai_local_state& local = ai_local(robot);
    // Submodel 0 is skipped, so its angles stay as they are.
    for (int joint = 1; joint < submodel_count(robot); joint++) {
        for (const auto axis : JOINT_AXES)
            turn_joint(robot.rtype.pobj_info.anim_angles[joint].*axis,
                       local.joint_goal_angles[joint].*axis, local.joint_delta_angles[joint].*axis);
    }
}

void ai_death_spin(object& robot, fix elapsed) {
    // The spin is set from the elapsed time rather than added to, so it grows evenly at any frame
    // rate. After 3 seconds it is about 0.33, 0.6 and 0.43 on the three axes.
    robot.mtype.phys_info.rot_velocity = {elapsed / 9, elapsed / 5, elapsed / 7};
}

void ai_death_explosion(object& robot) {
    object_explode(robot, 0.25_fix);
    digi_attach_to_object_range(SOUND_BIG_EXPLOSION, object_number(robot), false, 2.0_fix,
                                512.0_fix);
}
