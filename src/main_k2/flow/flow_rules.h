// The numbers by which the second game's flow differs from the first's.
#pragma once

#include "vecmat/fix.h"

constexpr int VERSION_MAJOR = 1;
constexpr int VERSION_MINOR = 2;

constexpr uint16_t DEFAULT_NETWORK_PORT = 20784;
constexpr int LAST_MISSION_LENGTH = 25;           // of the name that the settings remember
constexpr bool CONFIG_SKIPS_EMPTY_VALUES = true;  // else "Key=" reads as 0 or as empty

// Held for longer than this, the rear-view control shows the view only until it is let go.
constexpr fix REAR_VIEW_HOLD_TIME = 0.0625_fix;

// A respawn looks for a start this far from every other ship, by a way of so many segments.
constexpr fix RESPAWN_CLEAR_DISTANCE = 300.0_fix;
constexpr int RESPAWN_SEARCH_DEPTH = 10;

// The fusion cannon's sounds start anew when the game clock has gone back.
constexpr bool FUSION_SOUNDS_FOLLOW_CLOCK_WRAP = true;

constexpr bool FLASHES_CAN_BLIND = true;
constexpr bool PILOTS_CHOOSE_SCREEN_MODE = true;
constexpr bool MISSION_PATHS_HAVE_FOLDERS = true;

constexpr int SAVE_VERSION = 22;
constexpr int OLDEST_SAVE_VERSION = 20;
constexpr bool THUMBNAILS_HAVE_PALETTES = true;
constexpr bool PLAYER_RECORD_HAS_KILL_GOAL = true;  // and a spare word before the scores
constexpr int HIGHEST_SAVED_LASER_LEVEL = 5;
