// The messages that only the second game has.
#pragma once

#include "main_shared/multi/message_types.h"

// The number is the message's type byte and its index in message_length, so the two must change
// together. MULTI_LEVEL_TIME, 42, has length 5 there: the type byte and a four-byte time.
constexpr int MULTI_DROP_MARKER = 37;
constexpr int MULTI_WEAPON_DROP = 38;
constexpr int MULTI_GUIDED_MISSILE = 39;
constexpr int MULTI_THIEF_ITEMS = 40;
constexpr int MULTI_WALL_STATE = 41;
constexpr int MULTI_LEVEL_TIME = 42;
constexpr int MULTI_KILL_GOAL_PROGRESS = 43;
constexpr int MULTI_QUAKE_TIMES = 44;
constexpr int MULTI_SEGMENT_LIGHTS = 45;
constexpr int MULTI_TRIGGER_STATE = 46;
constexpr int MULTI_PLAYER_FLAGS = 47;
constexpr int MULTI_AFTERBURNER_BLOB = 48;
constexpr int MULTI_POWERUP_LIMITS = 49;
constexpr int MULTI_DOOR_STATE = 50;
constexpr int MULTI_SOUND_CONTROL = 51;
constexpr int MULTI_FLAG_CAPTURED = 52;
constexpr int MULTI_FLAG_PICKUP = 53;
constexpr int MULTI_FLAG_DROP = 54;
constexpr int MULTI_ROBOT_SLOTS = 55;
constexpr int MULTI_GAME_FINISHED = 56;
constexpr int MULTI_RANK_CHANGE = 57;
constexpr int MULTI_PING = 58;
constexpr int MULTI_PING_REPLY = 59;
constexpr int MULTI_ORBS_SCORED = 60;
constexpr int MULTI_ORB_PICKUP = 61;
// Holds its place, so that the number after it and the table of lengths stay in step.
constexpr int MULTI_SPARE_62 = 62;
// The highest type: MULTI_MAX_TYPE takes its value from here.
constexpr int MULTI_COMMENTARY = 63;
