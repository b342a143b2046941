// The second game's numbers and rules for robots.
#pragma once

#include "robots/ai_info.h"
#include "world/fvi.h"

constexpr ai_behaviour LAST_BEHAVIOUR = AIB_PATROL;

// An awareness event reaches segments this many sides away.
constexpr int AWARENESS_REACH = 3;

// What a robot's look at the player is cast with.
constexpr int SIGHT_CAST_FLAGS = FVI_PASS_TRANSPARENT;
// A robot that is aware of the player sees him outside its field of view too.
constexpr bool AWARENESS_WIDENS_VIEW = true;
// A robot that catches sight of the player's wreck still calls out.
constexpr bool ROBOTS_CALL_AT_WRECKS = true;

constexpr bool STUCK_BOSS_TELEPORTS = true;

// A random route search draws a new side order now and then.
constexpr bool ROUTES_RESHUFFLE = true;
// A route passes the avoided player's segment only by sides that the robot has a clear way to.
constexpr bool ROUTES_PROBE_NEAR_PLAYER = true;
// Safety points are kept inside the mine, and left out where the route runs straight.
constexpr bool SAFETY_POINTS_ARE_CHECKED = true;
constexpr bool MORPHING_ROBOTS_KEEP_PATHS = true;
// A melee guard that gets stuck may make that segment its home, as ranged guards do.
constexpr bool MELEE_GUARDS_SETTLE = false;
// When it cannot see the player, a fighting robot that seeks him turns about at random.
constexpr bool SEEKING_ROBOT_LOOKS_ABOUT = false;

// No robot is gated in while more than this many, plus two a difficulty level, are alive.
constexpr int GATED_ROBOT_ALLOWANCE = 6;
// The part of its size that a boss needs free where it teleports to.
constexpr fix BOSS_FIT_SCALE = F1_0;
