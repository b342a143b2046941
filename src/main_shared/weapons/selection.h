// The weapons that a ship can own, and which of them are selected.
#pragma once

#include <array>
#include <cstdint>

#include "rules.h"

enum weapon_class { CLASS_PRIMARY, CLASS_SECONDARY };

constexpr int LASER_INDEX = 0;
constexpr int VULCAN_INDEX = 1;
constexpr int SPREADFIRE_INDEX = 2;
constexpr int PLASMA_INDEX = 3;
constexpr int FUSION_INDEX = 4;

constexpr int CONCUSSION_INDEX = 0;
constexpr int HOMING_INDEX = 1;
constexpr int PROXIMITY_INDEX = 2;
constexpr int SMART_INDEX = 3;
constexpr int MEGA_INDEX = 4;

// What weapon_check_usable answers.
constexpr int WEAPON_OWNED = 1;
constexpr int WEAPON_HAS_ENERGY = 2;
constexpr int WEAPON_HAS_AMMO = 4;
constexpr int WEAPON_USABLE = WEAPON_OWNED | WEAPON_HAS_ENERGY | WEAPON_HAS_AMMO;

inline int Primary_weapon;
inline int Secondary_weapon;

// By index: weapon types, guns, powerup ids, and the most a ship without an ammo rack carries.
extern const std::array<uint8_t, MAX_PRIMARY_WEAPONS> Primary_weapon_types;
extern const std::array<uint8_t, MAX_PRIMARY_WEAPONS> Primary_weapon_powerups;
extern const std::array<int, MAX_PRIMARY_WEAPONS> Primary_ammo_limit;
extern const std::array<uint8_t, MAX_SECONDARY_WEAPONS> Secondary_weapon_types;
extern const std::array<uint8_t, MAX_SECONDARY_WEAPONS> Secondary_weapon_guns;
extern const std::array<uint8_t, MAX_SECONDARY_WEAPONS> Secondary_weapon_powerups;
extern const std::array<int, MAX_SECONDARY_WEAPONS> Secondary_ammo_limit;

int weapon_check_usable(int index, weapon_class kind);
void weapon_select(int index, weapon_class kind, bool show_message, bool wait_for_rearm);
void weapon_autoselect(weapon_class kind);
void weapon_select_by_key(int key_index, weapon_class kind);

// Each game's own, for weapon_check_usable.
bool primary_has_energy(int index);

// -1 for the laser's upgrades and for what is no primary weapon.
int primary_index_of_powerup(int powerup_id);

const char* weapon_name(int index, weapon_class kind);
