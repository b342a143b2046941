// A robot's states, and the joint poses that show them.
#pragma once

#include "world/object.h"

// The new goal state, by [awareness - 1][current state][goal state].
extern const uint8_t Ai_transition[AIE_MAX][AIS_ERROR][AIS_ERROR];

// Lets the robot's awareness choose its goal state. A hit counts once, and is a bump from then on.
void ai_follow_awareness(object& robot);

// Sets the joints' goals for the goal state, which is reached when the body has its pose. False
// for a robot without guns, which does not animate.
bool ai_animate_to_goal(object& robot);

// Turns the joints toward their goals.
void ai_animate_joints(object& robot);

// The tumble of a robot that has been dying for this long, and its end.
void ai_death_spin(object& robot, fix elapsed);
void ai_death_explosion(object& robot);
