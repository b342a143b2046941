// The first game's numbers and rules for robots.
#pragma once

#include "robots/ai_info.h"
#include "world/fvi.h"

constexpr ai_behaviour LAST_BEHAVIOUR = AIB_GUARD;

constexpr int AWARENESS_REACH = 4;

constexpr int SIGHT_CAST_FLAGS = FVI_OBJECTS | FVI_PASS_TRANSPARENT;
constexpr bool AWARENESS_WIDENS_VIEW = false;
constexpr bool ROBOTS_CALL_AT_WRECKS = false;

constexpr bool STUCK_BOSS_TELEPORTS = false;

constexpr bool ROUTES_RESHUFFLE = false;
constexpr bool ROUTES_PROBE_NEAR_PLAYER = false;
constexpr bool SAFETY_POINTS_ARE_CHECKED = false;
constexpr bool MORPHING_ROBOTS_KEEP_PATHS = false;
constexpr bool MELEE_GUARDS_SETTLE = true;
// When it cannot see the player, a fighting robot that seeks him turns about at random.
constexpr bool SEEKING_ROBOT_LOOKS_ABOUT = true;

constexpr int GATED_ROBOT_ALLOWANCE = 3;
constexpr fix BOSS_FIT_SCALE = 0.75_fix;
