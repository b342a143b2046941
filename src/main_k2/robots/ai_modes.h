// What a robot does in each of its modes.
#pragma once

#include "robots/robot_frame.h"

frame_flow ai_run_mode(robot_frame& frame);

// Gets a robot that keeps failing to move going again.
void ai_unstick(robot_frame& frame);
