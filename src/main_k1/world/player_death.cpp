// What the first game says about a lost ship, and what the wreck leaves.
#include "world/player_death.h"

#include <algorithm>

#include "data/ids.h"
#include "flow/player.h"
#include "multi/senders.h"
#include "weapons/selection.h"
#include "world/player_drops.h"

namespace {

// Of a full load of ten homing missiles, at most six are left behind.
constexpr int MAX_DROPPED_HOMING = 6;
constexpr int MAX_DROPPED_CONCUSSION = 4;

void drop_cannons(object& ship, const player& owner) {
    // The cannon takes its rounds with it, and whoever picks it up gets them.
    player_drop_loaded_primary(ship, VULCAN_INDEX, owner.primary_ammo[VULCAN_INDEX]);
    for (const int index : {SPREADFIRE_INDEX, PLASMA_INDEX, FUSION_INDEX})
        player_drop_primary(ship, index);
}

void drop_ammunition(object& ship, const player& owner) {
    const auto& ammo = owner.secondary_ammo;
    // Adding half a pack before dividing rounds to the nearest whole pack. With four bombs to a
    // pack, five would leave one pack and six would leave two.
    const int nearest_packs = (ammo[PROXIMITY_INDEX] + MINES_PER_PACK / 2) / MINES_PER_PACK;
    player_drop_weapon_powerups(ship, PROXIMITY_INDEX, nearest_packs);
    player_drop_weapon_powerups(ship, SMART_INDEX, ammo[SMART_INDEX]);
    player_drop_weapon_powerups(ship, MEGA_INDEX, ammo[MEGA_INDEX]);
    player_drop_missile_packs(ship, std::min<int>(ammo[HOMING_INDEX], MAX_DROPPED_HOMING),
                              POW_HOMING_4, POW_HOMING_1);
    player_drop_vulcan_ammo(ship);
    // The cap means that a full load of twenty leaves no more than four.
    player_drop_missile_packs(ship, std::min<int>(ammo[CONCUSSION_INDEX], MAX_DROPPED_CONCUSSION),
                              POW_CONCUSSION_4, POW_CONCUSSION_1);
}

}  // namespace

void player_announce_death() {
    multi_send_player_killed(local_player().objnum);
}

void player_announce_explosion() {
    // The position goes out ahead of the explosion that takes place there.
    multi_send_ship_position(local_player().objnum);
    multi_send_player_explode(MULTI_PLAYER_EXPLODE);
}

// The lost ship is among them until the sequence ends.
int ship_loss_count() {
    return local_player().lives;
}

void player_drop_belongings(object& ship) {
    // The owner is looked up from the ship and need not be the local player, so nothing below may
    // read local_player() instead.
    const player& owner = Players[ship.id];
    // The level itself is the number of powerups, so a ship with the basic laser, level 0, leaves
    // none.
    player_drop_powerups(ship, POW_LASER, owner.laser_level);
    if (owner.has(PLAYER_FLAGS_QUAD_LASERS))
        player_drop_powerups(ship, POW_QUAD_LASERS);
    if (owner.has(PLAYER_FLAGS_CLOAKED))
        player_drop_powerups(ship, POW_CLOAK);
    drop_cannons(ship, owner);
    drop_ammunition(ship, owner);
}
