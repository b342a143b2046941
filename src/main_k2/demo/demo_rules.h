// How the second game's demos differ from the first's.
#pragma once

#include <cstdint>

#include "data/text_numbers.h"

// Compile-time settings with which this game adapts the demo code.
constexpr const char* DEMO_FOLDER = "demos/";
// Playback refuses lower versions and accepts this one and higher ones. The game type, by
// contrast, must match exactly.
constexpr int DEMO_VERSION = 15;
constexpr int DEMO_GAME_TYPE = 3;
constexpr int DEMO_HIGHEST_LASER_LEVEL = 5;

constexpr uint32_t DEMO_LEAST_FREE_BYTES = 600'000;
constexpr int TXT_DEMO_ENDED_BY_BUDGET = TXT_DEMO_OUT_OF_SPACE;
constexpr int TXT_DEMO_ENDED_BY_FAILURE = TXT_DEMO_OUT_OF_SPACE;
constexpr bool DEMO_BUDGET_WAITS_FOR_FRAME = false;

constexpr bool DEMO_WAITS_FOR_RECORDED_TIME = true;
constexpr bool DEMO_INTERPOLATES = false;
constexpr bool DEMO_ALWAYS_REPORTS_MISSING_MISSION = false;
constexpr bool DEMO_SEEKS_FROM_FIRST_FRAME = true;
