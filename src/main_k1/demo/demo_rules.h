// How the first game's demos differ from the second's.
#pragma once

#include <cstdint>

#include "data/text_numbers.h"

constexpr const char* DEMO_FOLDER = "";
// The lowest version that plays: demo_version_is_playable turns away 12 and lets 13 and whatever
// is above it through, while the game type has to match exactly.
constexpr int DEMO_VERSION = 13;
constexpr int DEMO_GAME_TYPE = 2;
constexpr int DEMO_HIGHEST_LASER_LEVEL = 3;

constexpr uint32_t DEMO_LEAST_FREE_BYTES = 500'000;
constexpr int TXT_DEMO_ENDED_BY_BUDGET = TXT_DEMO_OUT_OF_SPACE;
constexpr int TXT_DEMO_ENDED_BY_FAILURE = TXT_DEMO_WRITE_FAILED;
constexpr bool DEMO_BUDGET_WAITS_FOR_FRAME = true;

constexpr bool DEMO_WAITS_FOR_RECORDED_TIME = false;
constexpr bool DEMO_INTERPOLATES = true;
constexpr bool DEMO_ALWAYS_REPORTS_MISSING_MISSION = true;
constexpr bool DEMO_SEEKS_FROM_FIRST_FRAME = false;
