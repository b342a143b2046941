// The first game's numbers and rules for weapons, explosions and powerups.
#pragma once

#include "data/ids.h"
#include "vecmat/fix.h"
#include "weapons/selection.h"

// Weapons in flight.

constexpr int WEAPON_SPREADFIRE_BOLT = 20;

// The proximity bomb is the one mine a ship can lay.
constexpr bool weapon_is_ship_mine(int weapon_type) {
    return weapon_type == WEAPON_PROXIMITY;
}

// These are the two blobs Laser_release_children picks between, by whether a player fired the
// smart missile. In flight they lose their bounce once they start homing.
constexpr bool weapon_is_smart_child(int weapon_type) {
    return weapon_type == WEAPON_PLAYER_SMART_CHILD || weapon_type == WEAPON_ROBOT_SMART_CHILD;
}

// Switches like this one are fixed when the program is built, so changing one means rebuilding
// whatever includes this header.
constexpr bool HAS_OMEGA_CANNON = false;
constexpr bool HAS_GUIDED_MISSILES = false;
constexpr bool WEAPON_SPEEDS_VARY = false;
constexpr bool PARENT_CHAIN_CHECKS_SIGNATURES = false;
constexpr bool ROBOT_SHOTS_START_AHEAD = true;
constexpr bool INVISIBLE_WEAPONS_MAY_BE_DRAWN = false;

// Firing.

constexpr bool ROBOTS_HEAR_SHOTS = false;
constexpr bool GUN_CAST_SKIPS_POWERUPS = false;
constexpr bool ROBOTS_DODGE_MINES = true;
constexpr bool FLARE_NEEDS_ENERGY = true;

constexpr int START_OFFSET_STEPS = 10;
constexpr bool EVERY_VOLLEY_DRAWS_START_OFFSET = true;

constexpr int TOP_PLAIN_LASER_LEVEL = 3;
// There are no laser levels above the plain ones, so both limits are 3.
constexpr int TOP_LASER_LEVEL = TOP_PLAIN_LASER_LEVEL;

// This relies on the laser weapon numbers following one another: level 0 is WEAPON_LASER_1 and
// level 3 is three further on.
constexpr int laser_weapon_type(int level) {
    return WEAPON_LASER_1 + level;
}

// A full load of vulcan ammunition reads 10000.
constexpr fix VULCAN_AMMO_SCALE = 0xCC180;

// Each primary counts its rounds under its own index. The firing and pickup code uses the index
// directly, so another mapping here would have to be followed there.
constexpr int primary_ammo_slot(int index) {
    return index;
}

// Homing.

constexpr fix HOMING_CONE_DOT = 0.75_fix;
constexpr bool HOMING_SEEKS_MINES = false;
constexpr bool SMART_CHILDREN_SEE_CLOAKED_SHIPS = true;
constexpr bool HOMING_NOSE_FOLLOWS_VELOCITY = true;
constexpr int HOMING_NOSE_TURN_RATE = 8;

// Explosions.

// A weapon's own blast goes off where the weapon is, not where it touched what it hit.
constexpr bool WEAPON_BLASTS_AT_WEAPON = true;
constexpr bool BLASTS_SPARE_SOURCE_AND_DEAD = false;
constexpr bool BLASTS_MOVE_MINES = false;
constexpr bool HAS_FLASH_WEAPONS = false;
constexpr bool BLAST_DAMAGE_DEPENDS_ON_ROBOT = false;
// Dividing by one leaves the damage whole.
constexpr int EASIEST_BLAST_DAMAGE_DIVISOR = 1;
constexpr bool ROBOTS_HAVE_DEATH_EFFECTS = false;
constexpr bool EXPLODING_WALL_SETS_BLASTED = false;
constexpr fix WALL_FIREBALL_FIRST_SIZE = 4.5_fix;
constexpr fix WALL_FIREBALL_SIZE_RANGE = 9.0_fix;

// Drops and powerups.

constexpr bool powerup_is_cannon_with_rounds(int powerup_id) {
    // For this powerup the count field holds rounds, which take_vulcan_cannon reads when it is
    // picked up.
    return powerup_id == POW_VULCAN;
}

constexpr int MAX_OBJECTS_PER_NET_DROP = 20;
constexpr bool NET_DROPS_STOP_AT_LEVEL_END = false;
constexpr bool ROBOT_DROPS_MAY_ADD_SHIELD = false;
constexpr bool NET_RESPAWNS_ARE_LIMITED = false;
constexpr bool SEGMENT_SEARCH_STARTS_SHUFFLED = false;
constexpr bool POWERUPS_SPIN_UNEVENLY = false;
constexpr fix EASIEST_POWERUP_BOOST = 18.0_fix;
