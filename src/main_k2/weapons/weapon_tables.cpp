// What stands behind each weapon index.
#include "data/ids.h"
#include "weapons/selection.h"

// Slots 0 and 5 hold the first type of the plain and of the super laser; laser_weapon_type gives
// the type for a laser level.
const std::array<uint8_t, MAX_PRIMARY_WEAPONS> Primary_weapon_types{
    WEAPON_LASER_1,       WEAPON_VULCAN, WEAPON_SPREADFIRE, WEAPON_PLASMA,  WEAPON_FUSION,
    WEAPON_SUPER_LASER_5, WEAPON_GAUSS,  WEAPON_HELIX,      WEAPON_PHOENIX, WEAPON_OMEGA};

// Both lasers, slots 0 and 5, share one powerup.
const std::array<uint8_t, MAX_PRIMARY_WEAPONS> Primary_weapon_powerups{
    POW_LASER, POW_VULCAN, POW_SPREADFIRE, POW_PLASMA,  POW_FUSION,
    POW_LASER, POW_GAUSS,  POW_HELIX,      POW_PHOENIX, POW_OMEGA};

// In stored units: 1568 times VULCAN_AMMO_SCALE, about 12.755, is the 20000 rounds the player
// sees. The gauss repeats the vulcan's limit because primary_ammo_slot makes them share one store.
const std::array<int, MAX_PRIMARY_WEAPONS> Primary_ammo_limit{0, 1568, 0, 0, 0, 0, 1568, 0, 0, 0};

const std::array<uint8_t, MAX_SECONDARY_WEAPONS> Secondary_weapon_types{
    WEAPON_CONCUSSION, WEAPON_HOMING, WEAPON_PROXIMITY,  WEAPON_SMART,   WEAPON_MEGA,
    WEAPON_FLASH,      WEAPON_GUIDED, WEAPON_SMART_MINE, WEAPON_MERCURY, WEAPON_EARTHSHAKER};

const std::array<uint8_t, MAX_SECONDARY_WEAPONS> Secondary_weapon_guns{4, 4, 7, 7, 7,
                                                                       4, 4, 7, 4, 7};

const std::array<uint8_t, MAX_SECONDARY_WEAPONS> Secondary_weapon_powerups{
    POW_CONCUSSION_1, POW_HOMING_1, POW_PROXIMITY,  POW_SMART,     POW_MEGA,
    POW_FLASH_1,      POW_GUIDED_1, POW_SMART_MINE, POW_MERCURY_1, POW_EARTHSHAKER};

// Runs in the order of Secondary_weapon_types, so a change of order must be made in each of the
// secondary tables.
const std::array<int, MAX_SECONDARY_WEAPONS> Secondary_ammo_limit{20, 10, 10, 5,  5,
                                                                  20, 20, 15, 10, 10};
