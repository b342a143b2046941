// The second game's kinds of robot, and their start in a level.

#include "robots/ai_setup.h"

#include "flow/game.h"
#include "flow/levels.h"
#include "flow/mission.h"
#include "robots/ai.h"
#include "robots/awareness.h"
#include "robots/boss.h"
#include "robots/guide.h"
#include "robots/robot_kinds.h"
#include "world/damage.h"

namespace {

void boss_init_level() {
    // The counts are the results of the builds, and they bound what is saved and checked of each
    // list.
    Num_boss_gate_segs = boss_build_segment_lists(Boss_gate_segs, false, 0);
    Num_boss_teleport_segs = boss_build_segment_lists(Boss_teleport_segs, true, 0);
    // A single segment would leave the boss nowhere else to go, so the list is built again with a
    // last argument of 1.
    if (Num_boss_teleport_segs == 1)  // it waits in a cell, and teleports out
        Num_boss_teleport_segs = boss_build_segment_lists(Boss_teleport_segs, true, 1);

    Boss_dying = Boss_dying_sound_playing = false;
    // Falls with difficulty: 4 seconds at difficulty 0, 4 - 8 / 3 or about 1.33 seconds at
    // difficulty 4.
    Boss_gate_interval = 4.0_fix - Difficulty_level * 2.0_fix / 3;
    const bool final_boss = Current_level_num == Last_level;
    Boss_teleport_interval = final_boss ? 10.0_fix : 7.0_fix;
    Boss_cloak_interval = final_boss ? 15.0_fix : 10.0_fix;
}

}  // namespace

bool robot_is_thief(const object& robot) {
    return robot_info_of(robot).thief != 0;
}

bool robot_rushes_in(const object& robot) {
    return robot_is_melee(robot) || robot_is_thief(robot) || robot_info_of(robot).kamikaze != 0;
}

ai_mode ai_behaviour_to_mode(int behaviour) {
    switch (behaviour) {
    case AIB_NORMAL:
        return AIM_CHASE;
    case AIB_FLANK:
        return AIM_GET_BEHIND;
    case AIB_FLEE:
        return AIM_FLEE;
    case AIB_PATROL:
        return AIM_FOLLOW_PATH;
    // Holding, sniping and guarding robots all start idle.
    default:
        return AIM_IDLE;
    }
}

bool ai_behaviour_has_home(int behaviour) {
    return behaviour == AIB_SNIPER || behaviour == AIB_GUARD || behaviour == AIB_FLEE ||
           behaviour == AIB_PATROL;
}

// The tests run in turn and later ones override earlier ones, so a melee thief ends up chasing
// with AIB_NORMAL. The guide keeps the behaviour it came with, as only its mode is set.
void ai_init_by_type(object& robot) {
    ai_info& ai = robot.ctype.ai_info;
    ai_mode& mode = ai_local(robot).mode;
    if (is_guide_bot(robot)) {
        mode = AIM_GUIDE_TO_PLAYER;
        Buddy_attack_target = -1;
    }
    if (robot_is_thief(robot)) {
        ai.behaviour = AIB_SNIPER;
        mode = AIM_THIEF_WAIT;
    }
    if (robot_is_melee(robot)) {
        ai.behaviour = AIB_NORMAL;
        mode = AIM_CHASE;
    }
    ai.dying_sound_on = false;
    ai.dying_start_time = 0;
}

void robot_copy_firing(robot_info& to, int to_level, const robot_info& from, int from_level) {
    to.firing_wait[to_level] = from.firing_wait[from_level];
    to.firing_wait2[to_level] = from.firing_wait2[from_level];
    to.rapidfire_count[to_level] = from.rapidfire_count[from_level];
}

void ai_reset_level_state() {
    Ai_agitation = 0;
    Boss_dying_start_time = 0;
    Final_boss_dead = false;
    Buddy_object = 0;
    Buddy_released = false;
    // A cosine limit that drops as difficulty rises: 0.25 at difficulty 0, 0 at 2 and -0.25 at 4.
    Boss_weak_spot_dot = 0.25_fix - Difficulty_level * 0.125_fix;
}

void ai_init_level() {
    ai_init_all_robots();
    boss_init_level();
    Ai_initialized = true;
    // Called directly rather than through ai_track_player, so a player who starts out hidden is
    // noted as well.
    ai_note_player_position();
    buddy_init_level();
}
