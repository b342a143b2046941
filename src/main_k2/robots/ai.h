// What only the second game's robots do.
#pragma once

#include "main_shared/robots/ai.h"

inline int Ai_player_seg;

// Where a robot last aimed, and how far the player is believed to be from there. Robots that have
// lost sight of him go on firing at that point while he is near it.
inline vm_vector Last_fired_pos;
inline fix Ai_fired_pos_distance;
constexpr fix BLIND_FIRE_RADIUS = 40.0_fix;

inline bool Ai_animation_enabled = true;

// The object whose view the robots last noticed: they chase it when it is a guided missile.
inline int Robots_target_missile = -1;

// Once a frame, before the objects move.
void ai_track_player();

void robot_start_dying(object& robot);

// False for a robot that lives.
bool ai_dying_frame(object& robot);

struct death_roll {
    fix start_time;
    fix duration;
    int sound;  // ends with the roll
    fix spark_size;
    fix volume;
};

// True when the roll is over.
bool ai_death_roll_step(object& robot, const death_roll& roll, bool& sound_on);

void ai_reset_level_state();
