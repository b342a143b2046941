// The second game's super weapons, and the pilot's order of preference.
#pragma once

#include <array>
#include <cstdint>

#include "main_shared/weapons/selection.h"

constexpr int SUPER_LASER_INDEX = 5;
constexpr int GAUSS_INDEX = 6;
constexpr int HELIX_INDEX = 7;
constexpr int PHOENIX_INDEX = 8;
constexpr int OMEGA_INDEX = 9;

constexpr int FLASH_INDEX = 5;
constexpr int GUIDED_INDEX = 6;
constexpr int SMART_MINE_INDEX = 7;
constexpr int MERCURY_INDEX = 8;
constexpr int EARTHSHAKER_INDEX = 9;

// A weapon key serves the weapon of its index and the one this far above it.
constexpr int SUPER_WEAPON_OFFSET = 5;

// Per weapon key: its super weapon was selected last. Saved games hold ten entries of each.
inline std::array<bool, MAX_PRIMARY_WEAPONS> Primary_super_choice;
inline std::array<bool, MAX_SECONDARY_WEAPONS> Secondary_super_choice;

// Weapon indexes, best first. Those after the cutoff are never selected automatically.
constexpr uint8_t AUTOSELECT_CUTOFF = 255;
using autoselect_order = std::array<uint8_t, 11>;

constexpr autoselect_order Default_primary_order{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, AUTOSELECT_CUTOFF};
constexpr autoselect_order Default_secondary_order{9, 8, 4, 3, 1, 5, 0, AUTOSELECT_CUTOFF, 7, 6, 2};

inline autoselect_order Primary_autoselect_order = Default_primary_order;
inline autoselect_order Secondary_autoselect_order = Default_secondary_order;

// It holds every index and the cutoff once.
bool autoselect_order_is_sound(const autoselect_order& order);

// The place of a weapon index, or of the cutoff, in its order.
int primary_order_index(int value);
int secondary_order_index(int value);

void weapon_orders_set_default();
void weapon_reorder_primary();
void weapon_reorder_secondary();
void weapon_cycle_primary();
void weapon_cycle_secondary();

// PROXIMITY_INDEX or SMART_MINE_INDEX: what the bomb key drops.
int bomb_type_select();
