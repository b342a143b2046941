// What a robot does in each of its modes.
#pragma once

#include "robots/robot_frame.h"

// How an idle robot ends its frame: it evades a player it sees, and one left alone away from home
// goes back.
frame_flow ai_idle_after_look(robot_frame& frame, bool sees_player);

// A robot in the thick of a fight dodges or circles, and fires when it can.
frame_flow ai_fight(robot_frame& frame);

// Toward the player when it sees him; else about, as if searching.
void ai_turn_or_look_about(robot_frame& frame);

// Each game's own.
frame_flow ai_run_mode(robot_frame& frame);
// Gets a robot that keeps failing to move going again.
void ai_unstick(robot_frame& frame);
