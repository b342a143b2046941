// What a robot does in each of its modes.
#pragma once

#include "robots/robot_frame.h"

frame_flow ai_run_mode(robot_frame& frame);
void ai_unstick(robot_frame& frame);

// Toward the player when it sees him; else about, as if searching.
void ai_turn_or_look_about(robot_frame& frame);
