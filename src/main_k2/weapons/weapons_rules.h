// The second game's numbers and rules for weapons, explosions and powerups.
#pragma once

#include "data/ids.h"
#include "vecmat/fix.h"
#include "weapons/selection.h"

// Weapons in flight.

constexpr int WEAPON_SPREADFIRE_BOLT = WEAPON_SPREADFIRE;

// The mines that a ship lays: they leave it at its own speed.
constexpr bool weapon_is_ship_mine(int weapon_type) {
    return weapon_type == WEAPON_PROXIMITY || weapon_type == WEAPON_SMART_MINE;
}

// What smart weapons burst into: slow and bouncing at first, then homing.
constexpr bool weapon_is_smart_child(int weapon_type) {
    return weapon_type == WEAPON_PLAYER_SMART_CHILD || weapon_type == WEAPON_ROBOT_SMART_CHILD ||
           weapon_type == WEAPON_SMART_MINE_CHILD || weapon_type == WEAPON_ROBOT_SMART_MINE_CHILD ||
           weapon_type == WEAPON_EARTHSHAKER_CHILD;
}

constexpr bool HAS_OMEGA_CANNON = true;
constexpr bool HAS_GUIDED_MISSILES = true;
constexpr bool WEAPON_SPEEDS_VARY = true;
constexpr bool PARENT_CHAIN_CHECKS_SIGNATURES = true;
constexpr bool ROBOT_SHOTS_START_AHEAD = false;
constexpr bool INVISIBLE_WEAPONS_MAY_BE_DRAWN = true;

// Firing.

constexpr bool ROBOTS_HEAR_SHOTS = true;
constexpr bool GUN_CAST_SKIPS_POWERUPS = true;
constexpr bool ROBOTS_DODGE_MINES = false;
constexpr bool FLARE_NEEDS_ENERGY = false;

// A laser volley starts up to this many steps ahead of the guns, so that rapid fire shimmers.
constexpr int START_OFFSET_STEPS = 8;
constexpr bool EVERY_VOLLEY_DRAWS_START_OFFSET = false;

// Levels count from 0; the last two are the super laser.
constexpr int TOP_PLAIN_LASER_LEVEL = 3;
constexpr int TOP_LASER_LEVEL = 5;

constexpr int laser_weapon_type(int level) {
    return level <= TOP_PLAIN_LASER_LEVEL
               ? WEAPON_LASER_1 + level
               : WEAPON_SUPER_LASER_5 + level - (TOP_PLAIN_LASER_LEVEL + 1);
}

// Rounds of vulcan ammunition as the player sees them, per stored unit.
constexpr fix VULCAN_AMMO_SCALE = 0xCC163;

// The gauss cannon fires vulcan rounds.
constexpr int primary_ammo_slot(int index) {
    return index == GAUSS_INDEX ? VULCAN_INDEX : index;
}

// Homing.

constexpr fix HOMING_CONE_DOT = 0.875_fix;
constexpr bool HOMING_SEEKS_MINES = true;
constexpr bool SMART_CHILDREN_SEE_CLOAKED_SHIPS = false;
constexpr bool HOMING_NOSE_FOLLOWS_VELOCITY = false;  // or only its direction
constexpr int HOMING_NOSE_TURN_RATE = 16;

// Explosions.

// A weapon's own blast goes off where the weapon is, not where it touched what it hit.
constexpr bool WEAPON_BLASTS_AT_WEAPON = false;
constexpr bool BLASTS_SPARE_SOURCE_AND_DEAD = true;
constexpr bool BLASTS_MOVE_MINES = true;
constexpr bool HAS_FLASH_WEAPONS = true;
constexpr bool BLAST_DAMAGE_DEPENDS_ON_ROBOT = true;
constexpr int EASIEST_BLAST_DAMAGE_DIVISOR = 4;
constexpr bool ROBOTS_HAVE_DEATH_EFFECTS = true;
constexpr bool EXPLODING_WALL_SETS_BLASTED = true;
constexpr fix WALL_FIREBALL_FIRST_SIZE = 2.7_fix;
constexpr fix WALL_FIREBALL_SIZE_RANGE = 5.4_fix;

// Drops and powerups.

constexpr bool powerup_is_cannon_with_rounds(int powerup_id) {
    return powerup_id == POW_VULCAN || powerup_id == POW_GAUSS;
}

constexpr int MAX_OBJECTS_PER_NET_DROP = 40;
constexpr bool NET_DROPS_STOP_AT_LEVEL_END = true;
constexpr bool ROBOT_DROPS_MAY_ADD_SHIELD = true;
constexpr bool NET_RESPAWNS_ARE_LIMITED = true;
constexpr bool SEGMENT_SEARCH_STARTS_SHUFFLED = true;
constexpr bool POWERUPS_SPIN_UNEVENLY = true;
constexpr fix EASIEST_POWERUP_BOOST = 27.0_fix;
