// A robot drops something else when the player has no use for what it carries.
#include "flow/game.h"
#include "flow/player.h"
#include "weapons/drops.h"
#include "weapons/selection.h"
#include "weapons/weapons_rules.h"

namespace {

// How far another powerup of the same id may lie and still count as near.
constexpr int NEARBY_STEPS = 3;
constexpr int8_t GATED_IN_BY_BOSS = -1;  // as matcen_creator

bool another_lies_nearby(const object& obj) {
    return object_type_nearby(obj.segnum, OBJ_POWERUP, obj.contains_id, NEARBY_STEPS);
}

bool holds_spare_weapon(const object& obj) {
    // Quad lasers are a flag of the player and have no weapon index, so they are tested apart.
    if (obj.contains_id == POW_QUAD_LASERS)
        return local_player().has(PLAYER_FLAGS_QUAD_LASERS) || another_lies_nearby(obj);
    const int index = primary_index_of_powerup(obj.contains_id);
    // The index must be tested first, as -1 cannot be looked up.
    return index >= 0 &&
           ((weapon_check_usable(index, CLASS_PRIMARY) & WEAPON_OWNED) || another_lies_nearby(obj));
}

bool holds_nothing_useful(const object& obj) {
    if (obj.contains_id == POW_CLOAK)
        return another_lies_nearby(obj);
    // A cannon with rounds counts as ammo here: with the vulcan slot full it is useless, whether
    // or not the player owns the cannon.
    return (obj.contains_id == POW_VULCAN_AMMO || powerup_is_cannon_with_rounds(obj.contains_id)) &&
           local_player().primary_ammo[VULCAN_INDEX] >= Primary_ammo_limit[VULCAN_INDEX];
}

}  // namespace

void replace_redundant_powerup(object& obj) {
    if (obj.contains_type != OBJ_POWERUP)
        return;
    // This comes before the test for spares, so a full player gets nothing in place of a spare
    // cannon, not more ammo.
    if (holds_nothing_useful(obj)) {
        obj.contains_count = 0;
    } else if (holds_spare_weapon(obj)) {
        // The boss test must follow this, to catch energy that takes a spare weapon's place.
        replace_spare_weapon(
            obj, powerup_is_cannon_with_rounds(obj.contains_id) ? POW_VULCAN_AMMO : POW_ENERGY);
    }

    // A boss would otherwise be an endless source of energy.
    if (obj.contains_id == POW_ENERGY && obj.matcen_creator == GATED_IN_BY_BOSS)
        obj.contains_count = 0;
    // Comes last, so the invulnerability put in here is not itself tested for use.
    if (obj.contains_id == POW_EXTRA_LIFE && game_is(GM_MULTI))
        obj.contains_id = POW_INVULNERABILITY;
}
