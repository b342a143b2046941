// The first game's kinds of robot, what they know of the player, and their start in a level.
#include "robots/ai_setup.h"

#include "flow/game.h"
#include "robots/ai.h"
#include "robots/awareness.h"
#include "robots/boss.h"
#include "robots/robot_kinds.h"
#include "robots/sight.h"

bool robot_is_thief(const object&) {
    return false;
}

bool robot_rushes_in(const object& robot) {
    return robot_is_melee(robot);
}

ai_mode ai_behaviour_to_mode(int behaviour) {
    switch (behaviour) {
    case AIB_NORMAL:
        return AIM_CHASE;
    case AIB_SEEK_COVER:
        return AIM_SEEK_COVER;
    case AIB_FLEE:
        return AIM_FLEE;
    case AIB_WALK_PATH:
        return AIM_FOLLOW_PATH;
    default:
        return AIM_IDLE;
    }
}

bool ai_behaviour_has_home(int behaviour) {
    return behaviour >= AIB_SEEK_COVER && behaviour <= AIB_GUARD;
}

// No type overrides the behaviour that the level gives.
void ai_init_by_type(object&) {}

void robot_copy_firing(robot_info& to, int to_level, const robot_info& from, int from_level) {
    to.firing_wait[to_level] = from.firing_wait[from_level];
    to.rapidfire_count[to_level] = from.rapidfire_count[from_level];
}

void ai_clear_agitation() {
    Ai_agitation = 0;
}

void ai_init_level() {
    ai_init_all_robots();
    Num_boss_teleport_segs = boss_build_segment_lists(Boss_teleport_segs, true, 0);
    Num_boss_gate_segs = boss_build_segment_lists(Boss_gate_segs, false, 0);
    Boss_dying = Boss_dying_sound_playing = Boss_been_hit = false;
    Boss_gate_interval = 5.0_fix - Difficulty_level * 0.5_fix;
    Ai_initialized = true;
}

bool ai_awareness_is_on() {
    return true;
}

// Routes lead to where the ship really is, so no segment is remembered.
int ai_player_segment() {
    return ConsoleObject->segnum;
}

void ai_note_player_segment(int) {}

// A gun that pokes into another segment fires all the same.
void ai_note_eye_segment(object&, bool) {}

void ai_process_awareness_events() {
    ai_deliver_awareness_events();
}

// An attack provokes nothing beyond the awareness that it raises.
void ai_react_to_attack(object&, ai_awareness) {}
