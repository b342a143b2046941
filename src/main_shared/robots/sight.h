// How a robot looks for the player, and what it calls out when it finds him.
#pragma once

#include "world/fvi.h"
#include "world/object.h"

// One look a frame: the cast is the dearest part of a robot's thinking.
struct robot_sight {
    vm_vector eye{};  // the robot's centre, or the gun that is about to fire
    vm_vector vec_to_player{};
    int visibility = VIS_BLOCKED;
    bool computed = false;
};

// Where the latest look of any robot ended.
inline fvi_hit Ai_hit_type;
inline vm_vector Ai_hit_pos;
inline int Ai_hit_seg;

// Does nothing when the sight is computed already.
void ai_compute_vis_and_vec(object& robot, robot_sight& sight);

// Each game's own.
void ai_note_eye_segment(object& obj, bool in_other_segment);
// Until the first of its weapons is loaded.
fix ai_time_to_fire(const ai_local_state& local);
