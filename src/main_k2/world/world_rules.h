// The second game's numbers and rules for objects and the mine.
#pragma once

#include "data/ids.h"
#include "vecmat/fix.h"
#include "world/segment.h"

// A nearly full object table makes room when an object is created, not just once a frame.
constexpr bool CREATION_RECLAIMS_SLOTS = true;

constexpr bool PATH_DISTANCES_ARE_CACHED = true;
constexpr bool MISSILES_CAN_BE_GUIDED = true;

// Of side_face_vertices, with the type, the segment and the side.
constexpr char ILLEGAL_SIDE_TYPE[] =
    "Illegal side type (3), type = %i, segment # = %i, side # = %i\n";

// A spark's size is the base plus a random draw times the factor.
constexpr fix SPARK_BASE_SIZE = 0.5_fix;
constexpr int SPARK_SIZE_FACTOR = 2;

// Casting and physics.
constexpr bool MELEE_ROBOTS_COLLIDE = false;  // with each other; other robots never do
constexpr bool UV_USES_LONGER_AXIS = true;
constexpr bool SHIP_IS_NUDGED_AWAY_FROM_REACTOR = true;
constexpr bool WALLS_CAN_BE_FORCE_FIELDS = true;

// Collisions.
constexpr bool GUIDE_WATCHES_PLAYER = true;  // and hears what he reaches, and what kills him
constexpr bool BUMP_DAMAGE_IS_ADJUSTED = true;
constexpr bool SHOTS_CAN_BE_INERT = true;
constexpr int PLAYER_MINE_TYPES[] = {WEAPON_PROXIMITY, WEAPON_SMART_MINE};
constexpr fix MINE_IGNORES_DEBRIS_TIME = 0.5_fix;
constexpr bool MOVING_FIXTURES_COLLIDE = false;  // clutter and reactors
constexpr bool SHIPS_TOUCH_MARKERS = true;
constexpr bool ROBOT_MAKER_DEATH_IS_SUICIDE = true;

constexpr fix reactor_hit_explosion_size(fix reactor_size) {
    return reactor_size * 3 / 20;
}

// Walls and doors.
constexpr bool WALLS_CAN_CLOAK = true;
constexpr bool WALLS_KNOW_THEIR_TRIGGER = true;
constexpr bool ONLY_PLAYER_SHOTS_BLAST_WALLS = true;
constexpr bool EXPLODING_WALLS_STAY_SOLID = true;  // until the explosion opens them
constexpr bool ILLUSIONS_RELEASE_STUCK_OBJECTS = true;
constexpr bool DOORS_HAVE_OPEN_STATE = true;
constexpr bool SHOTS_HOLD_DOORS_OPEN = false;  // weapons and explosions
constexpr fix UNSTUCK_OBJECT_LIFE = 0.125_fix;

// Death.
constexpr bool DEATH_KEEPS_SAVED_COCKPIT = true;  // one that was put aside before
constexpr bool NETGAMES_ADJUST_DROPS = true;
constexpr bool DEATH_TAKES_AFTERBURNER = false;

// Stations and the reactor.
constexpr fix REFUEL_SOUND_GAP = 0.25_fix;
constexpr segment_special LAST_SEGMENT_SPECIAL = SEGMENT_IS_GOAL_B;
constexpr int ENDLESS_ROBOT_MAKER_DIFFICULTY = 4;  // from here up a trigger costs no life
constexpr bool REACTOR_AIMS_ROUGHLY = false;
constexpr bool REACTOR_STATION_COUNTS_DOWN = false;
constexpr bool NEW_MINE_ENDS_COUNTDOWN = false;
constexpr fix DEAD_REACTOR_SPARK_SCALE = 1.0_fix;
