/*
 * Turns what a dead ship carried into powerups. player_drop_inventory first puts the object list
 * and the random generator into a known state in multiplayer, then leaves the choice of items to
 * player_drop_belongings, which each game defines from the steps here. Those steps read the
 * owner's record through ship.id, and they all create their objects through player_drop_powerups.
 */
#include "world/player_drops.h"

#include <algorithm>

#include "data/ids.h"
#include "flow/game.h"
#include "flow/player.h"
#include "misc/rand.h"
#include "weapons/drops.h"
#include "weapons/selection.h"

namespace {

constexpr uint32_t NET_DROP_SEED = 5483;
constexpr int MAX_DROPS_PER_SECONDARY = 3;
constexpr int MAX_DROPPED_ROUNDS = 200;

bool owns(unsigned weapon_bits, int index) {
    return weapon_bits >> index & 1;
}

}  // namespace

object* player_drop_powerups(object& ship, int powerup_id, int count) {
    // A count of zero makes nothing and gives null, so callers may pass a quotient or remainder
    // without checking it.
    const int objnum =
        count > 0 ? object_set_contents_and_drop(ship, count, OBJ_POWERUP, powerup_id) : -1;
    return objnum == -1 ? nullptr : &Objects[objnum];
}

void player_drop_one_by_one(object& ship, int powerup_id, int count) {
    for (int i = 0; i < count; i++)
        player_drop_powerups(ship, powerup_id);
}

object* player_drop_primary(object& ship, int index) {
    if (!owns(Players[ship.id].primaries_owned, index))
        return nullptr;
    return player_drop_powerups(ship, Primary_weapon_powerups[index]);
}

void player_drop_loaded_primary(object& ship, int index, int load) {
    if (object* powerup = player_drop_primary(ship, index))
        powerup->ctype.powerup_info.count = load;
}

void player_drop_weapon_powerups(object& ship, int index, int count) {
    if (owns(Players[ship.id].secondaries_owned, index))
        player_drop_one_by_one(ship, Secondary_weapon_powerups[index],
                               std::min(count, MAX_DROPS_PER_SECONDARY));
}

void player_drop_missile_packs(object& ship, int count, int four_pack_id, int single_id) {
    // Eleven missiles leave as 11 / 4 = 2 four-packs and 11 % 4 = 3 singles.
    player_drop_powerups(ship, four_pack_id, count / 4);
    player_drop_powerups(ship, single_id, count % 4);
}

void player_drop_vulcan_ammo(object& ship) {
    const player& owner = Players[ship.id];
    if (owns(owner.primaries_owned, VULCAN_INDEX))
        return;
    const int rounds = std::min<int>(owner.primary_ammo[VULCAN_INDEX], MAX_DROPPED_ROUNDS);
    // Rounds up to whole boxes: 100 rounds give (100 + 97) / 98 = 2, and the cap of 200 gives 3.
    player_drop_one_by_one(ship, POW_VULCAN_AMMO,
                           (rounds + VULCAN_ROUNDS_PER_BOX - 1) / VULCAN_ROUNDS_PER_BOX);
}

void player_drop_inventory(object& ship) {
    if (ship.type != OBJ_PLAYER && ship.type != OBJ_GHOST)
        return;
    if (game_is(GM_MULTI)) {
        // Both resets must come before the first drop, or machines would number and scatter the
        // powerups differently.
        Net_create_loc = 0;
        rand_seed(NET_DROP_SEED);
    }
    player_drop_belongings(ship);
    if (game_is(GM_MULTI)) {
        player_drop_powerups(ship, POW_SHIELD);
        player_drop_powerups(ship, POW_ENERGY);
    }
}
