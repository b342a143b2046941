// The numbers by which the first game's flow differs from the second's.
#pragma once

#include <cstdint>

#include "vecmat/fix.h"

constexpr uint16_t DEFAULT_NETWORK_PORT = 20736;
constexpr int LAST_MISSION_LENGTH = 21;            // of the name that the settings remember
constexpr bool CONFIG_SKIPS_EMPTY_VALUES = false;  // else "Key=" reads as 0 or as empty

// Held for longer than this, the rear-view control shows the view only until it is let go.
constexpr fix REAR_VIEW_HOLD_TIME = 0.25_fix;

// A respawn looks for a start this far from every other ship, by a way of so many segments.
constexpr fix RESPAWN_CLEAR_DISTANCE = 200.0_fix;
constexpr int RESPAWN_SEARCH_DEPTH = 5;

constexpr bool FUSION_SOUNDS_FOLLOW_CLOCK_WRAP = false;
constexpr bool FLASHES_CAN_BLIND = false;
constexpr bool PILOTS_CHOOSE_SCREEN_MODE = false;
constexpr bool MISSION_PATHS_HAVE_FOLDERS = false;

constexpr int SAVE_VERSION = 7;
constexpr int OLDEST_SAVE_VERSION = 6;
constexpr bool THUMBNAILS_HAVE_PALETTES = false;
constexpr bool PLAYER_RECORD_HAS_KILL_GOAL = false;
constexpr int HIGHEST_SAVED_LASER_LEVEL = 3;
