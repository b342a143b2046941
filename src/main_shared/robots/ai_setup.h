// The steps that both games' robots are set up by.
#pragma once

#include "data/tables.h"
#include "robots/robots_rules.h"
#include "world/object.h"

inline bool Ai_initialized;

inline void ai_repair_behaviour(ai_info& ai) {
    if (ai.behaviour < AIB_HOLD || ai.behaviour > LAST_BEHAVIOUR)
        ai.behaviour = AIB_NORMAL;
}

// Empties the path pool and the event queue, and readies every robot of the loaded level.
void ai_init_all_robots();

// Each game's own.
bool ai_behaviour_has_home(int behaviour);
// What the robot's type changes about the behaviour and mode that it was given.
void ai_init_by_type(object& robot);
// The values that the hardest-firing cheat exchanges, from one difficulty level to another.
void robot_copy_firing(robot_info& to, int to_level, const robot_info& from, int from_level);
