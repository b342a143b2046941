/*
 * Tells which weapons the local player can fire, as separate bits for owning one and having the
 * energy and ammo for it, and maps between powerup ids, indices and names. Index and class
 * together pick the row in the weapon tables.
 */
#include "weapons/selection.h"

#include <algorithm>

#include "data/game_text.h"
#include "data/tables.h"
#include "flow/player.h"
#include "weapons/weapons_rules.h"

namespace {

int usable_bits(bool owned, bool has_energy, bool has_ammo) {
    return (owned ? WEAPON_OWNED : 0) | (has_energy ? WEAPON_HAS_ENERGY : 0) |
           (has_ammo ? WEAPON_HAS_AMMO : 0);
}

}  // namespace

int weapon_check_usable(int index, weapon_class kind) {
    player& pilot = local_player();
    // Written back to the player, so asking changes him. Without it, negative energy would fail
    // even a secondary weapon that uses none.
    pilot.energy = std::max(pilot.energy, 0);
    if (kind == CLASS_PRIMARY) {
        const weapon_info& info = Weapon_info[Primary_weapon_types[index]];
        // Primary weapons may share a slot, so the ammo goes through primary_ammo_slot.
        return usable_bits(pilot.primaries_owned >> index & 1, primary_has_energy(index),
                           pilot.primary_ammo[primary_ammo_slot(index)] >= info.ammo_usage);
    }
    const weapon_info& info = Weapon_info[Secondary_weapon_types[index]];
    return usable_bits(pilot.secondaries_owned >> index & 1, pilot.energy >= info.energy_usage,
                       pilot.secondary_ammo[index] >= info.ammo_usage);
}

int primary_index_of_powerup(int powerup_id) {
    const auto found = std::ranges::find(Primary_weapon_powerups, powerup_id);
    if (found == Primary_weapon_powerups.end() || powerup_id == POW_LASER)
        return -1;
    return static_cast<int>(found - Primary_weapon_powerups.begin());
}

const char* weapon_name(int index, weapon_class kind) {
    return game_text((kind == CLASS_PRIMARY ? TXT_PRIMARY_NAMES : TXT_SECONDARY_NAMES) + index);
}
