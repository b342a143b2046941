// The first game's numbers and rules for objects and the mine.
#pragma once

#include "data/ids.h"
#include "vecmat/fix.h"
#include "world/segment.h"

// A nearly full object table makes room just once a frame, not when an object is created.
constexpr bool CREATION_RECLAIMS_SLOTS = false;

constexpr bool PATH_DISTANCES_ARE_CACHED = false;
constexpr bool MISSILES_CAN_BE_GUIDED = false;

// Of side_face_vertices, with the type, the segment and the side.
constexpr char ILLEGAL_SIDE_TYPE[] = "Illegal side type, type = %i, segment # = %i, side # = %i\n";

// A spark's size is the base plus a random draw times the factor.
constexpr fix SPARK_BASE_SIZE = 1.0_fix;
constexpr int SPARK_SIZE_FACTOR = 4;

// Casting and physics.
constexpr bool MELEE_ROBOTS_COLLIDE = true;  // with each other; other robots never do
constexpr bool UV_USES_LONGER_AXIS = false;
constexpr bool SHIP_IS_NUDGED_AWAY_FROM_REACTOR = false;
constexpr bool WALLS_CAN_BE_FORCE_FIELDS = false;

// Collisions.
constexpr bool GUIDE_WATCHES_PLAYER = false;  // and hears what he reaches, and what kills him
constexpr bool BUMP_DAMAGE_IS_ADJUSTED = false;
constexpr bool SHOTS_CAN_BE_INERT = false;
constexpr int PLAYER_MINE_TYPES[] = {WEAPON_PROXIMITY};
constexpr fix MINE_IGNORES_DEBRIS_TIME = 0;
constexpr bool MOVING_FIXTURES_COLLIDE = true;  // clutter and reactors
constexpr bool SHIPS_TOUCH_MARKERS = false;
constexpr bool ROBOT_MAKER_DEATH_IS_SUICIDE = false;

constexpr fix reactor_hit_explosion_size(fix reactor_size) {
    return reactor_size / 3 * 3 / 4;
}

// Walls and doors.
constexpr bool WALLS_CAN_CLOAK = false;
constexpr bool WALLS_KNOW_THEIR_TRIGGER = false;
constexpr bool ONLY_PLAYER_SHOTS_BLAST_WALLS = false;
constexpr bool EXPLODING_WALLS_STAY_SOLID = false;
constexpr bool ILLUSIONS_RELEASE_STUCK_OBJECTS = false;
constexpr bool DOORS_HAVE_OPEN_STATE = false;  // one that is open for good counts as opening
constexpr bool SHOTS_HOLD_DOORS_OPEN = true;   // weapons and explosions
constexpr fix UNSTUCK_OBJECT_LIFE = 0.25_fix;

// Death.
constexpr bool DEATH_KEEPS_SAVED_COCKPIT = false;  // one that was put aside before
constexpr bool NETGAMES_ADJUST_DROPS = false;
constexpr bool DEATH_TAKES_AFTERBURNER = true;

// Stations and the reactor.
constexpr fix REFUEL_SOUND_GAP = 0;  // it plays in every frame
constexpr segment_special LAST_SEGMENT_SPECIAL = SEGMENT_IS_ROBOTMAKER;
constexpr int ENDLESS_ROBOT_MAKER_DIFFICULTY =
    NUM_DIFFICULTY_LEVELS;  // none: each use costs a life
constexpr bool REACTOR_AIMS_ROUGHLY = true;
constexpr bool REACTOR_STATION_COUNTS_DOWN = true;
constexpr bool NEW_MINE_ENDS_COUNTDOWN = true;
constexpr fix DEAD_REACTOR_SPARK_SCALE = 3.0_fix;
