/*
 * Scatters what a player's ship carried when it is lost. player_drop_belongings reads the owner's
 * record through ship.id, lays a few armed mines around the ship, then passes over equipment, flag
 * or orbs, primaries and secondaries in turn. The record is only read here; the counts in it
 * decide how many powerups are asked for. In hoard games the proximity slot counts orbs instead of
 * mines, and several steps branch on that.
 */
#include "world/player_drops.h"

#include <algorithm>
#include <utility>

#include "data/ids.h"
#include "misc/rand.h"
#include "multi/flags_and_orbs.h"
#include "multi/multi.h"
#include "weapons/laser.h"
#include "weapons/omega.h"
#include "weapons/selection.h"
#include "world/contact.h"
#include "world/geometry.h"
#include "world/random_vector.h"

namespace {

constexpr int BEST_PLAIN_LASER = 3;
constexpr int MAX_DROPPED_MISSILES = 10;

constexpr std::pair<int, int> EQUIPMENT_POWERUPS[] = {
    {PLAYER_FLAGS_QUAD_LASERS, POW_QUAD_LASERS}, {PLAYER_FLAGS_CLOAKED, POW_CLOAK},
    {PLAYER_FLAGS_MAP_ALL, POW_FULL_MAP},        {PLAYER_FLAGS_AFTERBURNER, POW_AFTERBURNER},
    {PLAYER_FLAGS_AMMO_RACK, POW_AMMO_RACK},     {PLAYER_FLAGS_CONVERTER, POW_CONVERTER},
    {PLAYER_FLAGS_HEADLIGHT, POW_HEADLIGHT},
};

struct packed_missile {
    int index, four_pack_id, single_id;
};

constexpr packed_missile PACKED_MISSILES[] = {
    {HOMING_INDEX, POW_HOMING_4, POW_HOMING_1},
    {GUIDED_INDEX, POW_GUIDED_4, POW_GUIDED_1},
    {CONCUSSION_INDEX, POW_CONCUSSION_4, POW_CONCUSSION_1},
    {FLASH_INDEX, POW_FLASH_4, POW_FLASH_1},
    {MERCURY_INDEX, POW_MERCURY_4, POW_MERCURY_1},
};

// One mine over a full pack may be left armed, and ever less likely more: the count never drops.
// Peers replay this loop, draw for draw.
void lay_loose_mines(const object& ship, int carried, int weapon_type) {
    // The remainder is tested before the draw, so a ship without an odd mine uses up no random
    // number. The limits run 30000, 15000, 7500 and so on.
    for (int chance = 30000; carried % MINES_PER_PACK == 1 && rand_next() < chance; chance /= 2) {
        const vm_vector direction = vec_random_unit();
        const vm_vector pos = ship.pos + direction;
        // A mine that would lie outside the mine's segments is left out, but its draws are already
        // made, which keeps the sequence the same length for everyone who replays it.
        if (const int segnum = find_point_segment(pos, ship.segnum); segnum != -1)
            Laser_create_new(direction, pos, segnum, object_number(ship), weapon_type, false);
    }
}

void drop_equipment(object& ship, const player& owner) {
    // Only the better kind is dropped: level 5 gives two super lasers and no plain ones, level 3
    // gives three plain ones.
    if (owner.laser_level > BEST_PLAIN_LASER)
        player_drop_powerups(ship, POW_SUPER_LASER, owner.laser_level - BEST_PLAIN_LASER);
    else
        player_drop_powerups(ship, POW_LASER, owner.laser_level);
    for (const auto& [flag, powerup_id] : EQUIPMENT_POWERUPS)
        if (owner.has(flag))
            player_drop_powerups(ship, powerup_id);
}

void drop_flag_and_orbs(object& ship, const player& owner) {
    if (game_is(GM_CAPTURE) && owner.has(PLAYER_FLAGS_FLAG))
        player_drop_powerups(ship, multi_player_team(ship.id) == 1 ? POW_FLAG_BLUE : POW_FLAG_RED);
    // The proximity slot holds the orbs here, including the one that player_announce_death may
    // have added, and no more than MAX_ORBS leave the ship.
    if (game_is(GM_HOARD))
        player_drop_one_by_one(ship, POW_HOARD_ORB,
                               std::min<int>(owner.secondary_ammo[PROXIMITY_INDEX], MAX_ORBS));
}

void drop_primaries(object& ship, const player& owner) {
    constexpr int BOTH_CANNONS = 1 << VULCAN_INDEX | 1 << GAUSS_INDEX;
    // Both cannons fire from the vulcan's ammunition, so a ship with both splits it: 1000 rounds
    // give 500 to each. A share smaller than one box is raised to a full box.
    const int cannons = (owner.primaries_owned & BOTH_CANNONS) == BOTH_CANNONS ? 2 : 1;
    const int rounds = std::max(owner.primary_ammo[VULCAN_INDEX] / cannons, VULCAN_ROUNDS_PER_BOX);
    player_drop_loaded_primary(ship, VULCAN_INDEX, rounds);
    player_drop_loaded_primary(ship, GAUSS_INDEX, rounds);
    for (const int index :
         {SPREADFIRE_INDEX, PLASMA_INDEX, FUSION_INDEX, HELIX_INDEX, PHOENIX_INDEX})
        player_drop_primary(ship, index);
    // Omega_charge_level belongs to the local player alone, so another player's cannon is dropped
    // fully charged.
    player_drop_loaded_primary(ship, OMEGA_INDEX,
                               ship.id == Player_num ? Omega_charge_level : F1_0);
}

void drop_secondaries(object& ship, const player& owner) {
    const auto& ammo = owner.secondary_ammo;
    // In hoard games this slot holds orbs, which drop_flag_and_orbs has already dropped. Otherwise
    // mines go in whole packs, and the division discards a remainder.
    if (!game_is(GM_HOARD))
        player_drop_weapon_powerups(ship, PROXIMITY_INDEX, ammo[PROXIMITY_INDEX] / MINES_PER_PACK);
    player_drop_weapon_powerups(ship, SMART_INDEX, ammo[SMART_INDEX]);
    player_drop_weapon_powerups(ship, MEGA_INDEX, ammo[MEGA_INDEX]);
    player_drop_weapon_powerups(ship, SMART_MINE_INDEX, ammo[SMART_MINE_INDEX] / MINES_PER_PACK);
    player_drop_weapon_powerups(ship, EARTHSHAKER_INDEX, ammo[EARTHSHAKER_INDEX]);
    for (const auto& [index, four_pack_id, single_id] : PACKED_MISSILES)
        player_drop_missile_packs(ship, std::min<int>(ammo[index], MAX_DROPPED_MISSILES),
                                  four_pack_id, single_id);
}

}  // namespace

void player_drop_belongings(object& ship) {
    const player& owner = Players[ship.id];
    // Both calls draw from the same random sequence, so their order must be the same for every
    // peer, or the mines would land differently.
    lay_loose_mines(ship, owner.secondary_ammo[SMART_MINE_INDEX], WEAPON_SMART_MINE);
    if (game_is(GM_MULTI) && !game_is(GM_HOARD))
        lay_loose_mines(ship, owner.secondary_ammo[PROXIMITY_INDEX], WEAPON_PROXIMITY);
    drop_equipment(ship, owner);
    drop_flag_and_orbs(ship, owner);
    drop_primaries(ship, owner);
    drop_secondaries(ship, owner);
    player_drop_vulcan_ammo(ship);
}
