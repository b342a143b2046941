/*
 * Puts robots into their starting state, and switches the hardest-firing cheat on and off. A level
 * start clears the shared path pool and awareness data first and then readies each robot in turn.
 * The cheat overwrites Difficulty_level and Robot_info in place, and keeps the former values here
 * until it ends.
 */
#include "robots/ai_setup.h"

#include <array>
#include <utility>

#include "flow/clock.h"
#include "robots/ai.h"
#include "robots/ai_path.h"
#include "robots/awareness.h"
#include "robots/robot_kinds.h"

namespace {

constexpr int HARDEST = NUM_DIFFICULTY_LEVELS - 1;
constexpr int CHEAT_FIRING_LEVEL = 1;

// This and the table below hold meaningful values only while Hardest_firing_active is set.
int Difficulty_before_cheat;
std::array<robot_info, MAX_ROBOT_TYPES> Robot_info_before_cheat;

void assign_behaviour(object& robot, int behaviour) {
    ai_info& ai = robot.ctype.ai_info;
    if (behaviour == -1) {
        // The kept behaviour may be out of range and is then made AIB_NORMAL. The mode starts as
        // idle whatever the behaviour is.
        ai_repair_behaviour(ai);
        ai_local(robot).mode = AIM_IDLE;
    } else {
        ai.behaviour = static_cast<ai_behaviour>(behaviour == 0 ? AIB_NORMAL : behaviour);
        ai_local(robot).mode = ai_behaviour_to_mode(ai.behaviour);
    }
}

}  // namespace

void ai_init_object(int objnum, int behaviour, int hide_segment) {
    object& robot = Objects[objnum];
    assign_behaviour(robot, behaviour);
    // Must follow assign_behaviour, whose choice the type may change.
    ai_init_by_type(robot);

    ai_local_state& local = ai_local(robot);
    local.prev_visibility = VIS_BLOCKED;
    ai_set_awareness(local, AIE_NONE, 0);
    local.last_seen_time = local.next_taunt_time = local.last_sound_time = Game_clock;

    ai_info& ai = robot.ctype.ai_info;
    ai.CURRENT_STATE = AIS_REST;
    ai.GOAL_STATE = AIS_SEARCH;
    // Goes by the argument as passed, so a 0 or -1 is not translated first.
    if (ai_behaviour_has_home(behaviour)) {
        local.goal_seg = ai.hide_segment = static_cast<int16_t>(hide_segment);
        ai.path_start = -1;
        ai.path_index = 0;
    }
    ai.IS_CLOAKED = robot_info_of(robot).cloak_type == ROBOT_CLOAKED_ALWAYS;
    ai.SKIP_FRAMES = 0;
    ai.REMOTE_OWNER = -1;

    robot.mtype.phys_info.velocity = {};
    robot.mtype.phys_info.flags |= PF_TURNROLL | PF_BOUNCE;
}

void ai_init_all_robots() {
    Path_pool_next = 0;
    Ai_event_count = 0;
    Segment_awareness.fill(AIE_NONE);
    for (const object& obj : Objects) {
        if (obj.type == OBJ_ROBOT && obj.control_type == CT_AI)
            ai_init_object(object_number(obj), obj.ctype.ai_info.behaviour,
                           obj.ctype.ai_info.hide_segment);
    }
}

void robots_hardest_on() {
    // A second call must stop here, or it would save the cheat's own values as the former ones.
    if (std::exchange(Hardest_firing_active, true))
        return;
    Difficulty_before_cheat = std::exchange(Difficulty_level, HARDEST);
    // Saved before the loop, which copies level 1 firing over the hardest level within each
    // record.
    Robot_info_before_cheat = Robot_info;
    for (robot_info& type : Robot_info)
        robot_copy_firing(type, HARDEST, type, CHEAT_FIRING_LEVEL);
}

int difficulty_without_cheats() {
    return Hardest_firing_active ? Difficulty_before_cheat : Difficulty_level;
}

void robots_hardest_off() {
    if (!std::exchange(Hardest_firing_active, false))
        return;
    // Copies back just the firing values of the hardest level, so other changes made to Robot_info
    // meanwhile remain.
    for (int type = 0; type < MAX_ROBOT_TYPES; type++)
        robot_copy_firing(Robot_info[type], HARDEST, Robot_info_before_cheat[type], HARDEST);
    Difficulty_level = Difficulty_before_cheat;
}
