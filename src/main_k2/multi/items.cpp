/*
 * Keeps count of the powerups in a network game and decides which of them may exist. Two tables
 * indexed by powerup id carry the state: multi_powerup_limits says how many there may be, and
 * multi_powerups_in_mine how many there are. Players' belongings are added to one or the other,
 * and room_in_mine gives the difference. When a level is set up, multi_apply_powerup_rules
 * replaces what the game's mode and allowances forbid, and multi_strip_disallowed_items takes from
 * the local player whatever has no room.
 */
#include "multi/items.h"

#include <algorithm>
#include <optional>

#include "data/ids.h"
#include "flow/game.h"
#include "flow/player.h"
#include "multi/flags_and_orbs.h"
#include "multi/netgame.h"
#include "multi/ships.h"
#include "weapons/selection.h"
#include "weapons/weapons_rules.h"

namespace {

// Proximity bombs and smart mines come four to a powerup. Missile packs use the same number.
constexpr int ITEMS_IN_A_PACK = 4;

struct accessory {
    int player_flag;
    int powerup_id;
};

// Ties a player's flag bit to the powerup that grants it. count_equipment and
// multi_strip_disallowed_items both walk this table, so a row added here is counted and stripped
// alike.
constexpr std::array<accessory, 7> ACCESSORIES{{
    {PLAYER_FLAGS_QUAD_LASERS, POW_QUAD_LASERS},
    {PLAYER_FLAGS_CLOAKED, POW_CLOAK},
    {PLAYER_FLAGS_MAP_ALL, POW_FULL_MAP},
    {PLAYER_FLAGS_AFTERBURNER, POW_AFTERBURNER},
    {PLAYER_FLAGS_AMMO_RACK, POW_AMMO_RACK},
    {PLAYER_FLAGS_CONVERTER, POW_CONVERTER},
    {PLAYER_FLAGS_HEADLIGHT, POW_HEADLIGHT},
}};

// Single missiles and their packs of four share one allowance. No value means that the host has no
// say over the powerup, and it is let through.
std::optional<netgame_allowance> allowance_of(int powerup_id) {
    // clang-format off
    switch (powerup_id) {
    case POW_MEGA:            return ALLOW_MEGA;
    case POW_SMART:           return ALLOW_SMART;
    case POW_FUSION:          return ALLOW_FUSION;
    case POW_HELIX:           return ALLOW_HELIX;
    case POW_PHOENIX:         return ALLOW_PHOENIX;
    case POW_AFTERBURNER:     return ALLOW_AFTERBURNER;
    case POW_INVULNERABILITY: return ALLOW_INVULNERABILITY;
    case POW_CLOAK:           return ALLOW_CLOAK;
    case POW_GAUSS:           return ALLOW_GAUSS;
    case POW_VULCAN:          return ALLOW_VULCAN;
    case POW_PLASMA:          return ALLOW_PLASMA;
    case POW_OMEGA:           return ALLOW_OMEGA;
    case POW_SUPER_LASER:     return ALLOW_SUPER_LASER;
    case POW_PROXIMITY:       return ALLOW_PROXIMITY;
    case POW_SPREADFIRE:      return ALLOW_SPREADFIRE;
    case POW_SMART_MINE:      return ALLOW_SMART_MINE;
    case POW_FLASH_1:
    case POW_FLASH_4:         return ALLOW_FLASH;
    case POW_GUIDED_1:
    case POW_GUIDED_4:        return ALLOW_GUIDED;
    case POW_EARTHSHAKER:     return ALLOW_EARTHSHAKER;
    case POW_MERCURY_1:
    case POW_MERCURY_4:       return ALLOW_MERCURY;
    case POW_AMMO_RACK:       return ALLOW_AMMO_RACK;
    case POW_CONVERTER:       return ALLOW_CONVERTER;
    case POW_HEADLIGHT:       return ALLOW_HEADLIGHT;
    case POW_HOMING_1:
    case POW_HOMING_4:        return ALLOW_HOMING;
    case POW_LASER:           return ALLOW_LASER_UPGRADE;
    case POW_QUAD_LASERS:     return ALLOW_QUAD_LASERS;
    default:                  return std::nullopt;
    }
    // clang-format on
}

bool is_flag(int powerup_id) {
    return powerup_id == POW_FLAG_BLUE || powerup_id == POW_FLAG_RED;
}

// A hoard game keeps the orbs in the slot of the proximity bombs, so that ammunition must not be
// counted or stripped as bombs.
bool holds_orbs(int secondary_index) {
    return secondary_index == PROXIMITY_INDEX && game_is(GM_HOARD);
}

int ammo_per_powerup(int secondary_index) {
    return secondary_index == PROXIMITY_INDEX || secondary_index == SMART_MINE_INDEX
               ? ITEMS_IN_A_PACK
               : 1;
}

// All that a player has but his missiles and mines.
void count_equipment(const player& p, std::span<uint8_t> counts) {
    // Each owned weapon is one bit: a mask of 5 adds one to the powerups of weapons 0 and 2. The
    // table may be the limits or the mine's counts, depending on the caller.
    for (int i = 0; i < MAX_PRIMARY_WEAPONS; i++)
        counts[Primary_weapon_powerups[i]] += p.primaries_owned >> i & 1;
    counts[POW_SUPER_LASER] += p.laser_level > TOP_PLAIN_LASER_LEVEL;
    for (const accessory& item : ACCESSORIES)
        counts[item.powerup_id] += p.has(item.player_flag);
}

// A limit of 5 with 3 in the mine leaves 2. More powerups than the limit give 0, not a negative
// number.
int room_in_mine(int powerup_id) {
    return std::max(multi_powerup_limits[powerup_id] - multi_powerups_in_mine[powerup_id], 0);
}

void count_down(int powerup_id, int amount) {
    uint8_t& count = multi_powerups_in_mine[powerup_id];
    // The counts are unsigned bytes, so going below zero would wrap round to a large number;
    // taking 4 from 3 leaves 0.
    count = static_cast<uint8_t>(std::max(count - amount, 0));
}

// With limit and count both at zero, room_in_mine returns 0 and the strip function removes the
// item from the player too. The tables must be changed first, because the change of kind replaces
// the id that indexes them.
void ban_powerup(object& powerup) {
    multi_powerup_limits[powerup.id] = multi_powerups_in_mine[powerup.id] = 0;
    powerup_change_kind(powerup, POW_SHIELD);
}

}  // namespace

bool multi_is_missile_four_pack(int powerup_id) {
    return powerup_id == POW_CONCUSSION_4 || powerup_id == POW_HOMING_4 ||
           powerup_id == POW_FLASH_4 || powerup_id == POW_GUIDED_4 || powerup_id == POW_MERCURY_4;
}

bool multi_netgame_allows_powerup(int powerup_id) {
    // The two guns share this ammunition, so one of them being allowed is enough.
    if (powerup_id == POW_VULCAN_AMMO)
        return Netgame.allows(ALLOW_GAUSS) || Netgame.allows(ALLOW_VULCAN);
    if (is_flag(powerup_id))
        return game_is(GM_CAPTURE);
    const auto allowance = allowance_of(powerup_id);
    return !allowance || Netgame.allows(*allowance);
}

void multi_count_powerup_added(int powerup_id) {
    if (game_is(GM_NETWORK))
        multi_powerups_in_mine[powerup_id]++;
}

void multi_count_powerup_taken(int powerup_id) {
    if (!game_is(GM_NETWORK))
        return;
    count_down(powerup_id, 1);
    // A pack also takes four off the single missile, whose id must be the one just before the
    // pack's: with 6 singles counted, 2 remain.
    if (multi_is_missile_four_pack(powerup_id))
        count_down(powerup_id - 1, ITEMS_IN_A_PACK);
}

void multi_add_own_items_to_limits(int player_num) {
    if (!game_is(GM_NETWORK))
        return;
    const player& p = Players[player_num];
    // What a player brings along raises the limits, so his equipment has room in the mine when it
    // is dropped.
    count_equipment(p, multi_powerup_limits);
    for (int i = 0; i < MAX_SECONDARY_WEAPONS; i++)
        multi_powerup_limits[Secondary_weapon_powerups[i]] += p.secondary_ammo[i];
}

void multi_add_dropped_items_to_mine(int player_num) {
    if (!game_is(GM_NETWORK))
        return;
    const player& p = Players[player_num];
    count_equipment(p, multi_powerups_in_mine);
    for (int i = 0; i < MAX_SECONDARY_WEAPONS; i++) {
        // Ammunition is turned into powerups, rounded down: 7 proximity bombs make one powerup,
        // and 3 make none.
        if (!holds_orbs(i))
            multi_powerups_in_mine[Secondary_weapon_powerups[i]] +=
                p.secondary_ammo[i] / ammo_per_powerup(i);
    }
}

void multi_strip_disallowed_items() {
    if (!game_is(GM_NETWORK))
        return;
    player& me = local_player();
    for (int i = 0; i < MAX_PRIMARY_WEAPONS; i++) {
        // No room covers two cases: the powerup is banned, or the mine already holds as many as it
        // may.
        if (room_in_mine(Primary_weapon_powerups[i]) == 0)
            me.primaries_owned &= ~(1 << i);
    }
    for (int i = 0; i < MAX_SECONDARY_WEAPONS; i++) {
        if (holds_orbs(i))
            continue;
        // Works in whole powerups, then turns them back into ammunition. With 10 bombs and room
        // for 1 powerup, 4 bombs are left; with room enough, 8 are, as the odd 2 don't fill a
        // powerup.
        const int powerups = std::min(me.secondary_ammo[i] / ammo_per_powerup(i),
                                      room_in_mine(Secondary_weapon_powerups[i]));
        me.secondary_ammo[i] = static_cast<uint16_t>(powerups * ammo_per_powerup(i));
    }
    // Super lasers build on the plain levels, so losing them sets the laser back to its first
    // level.
    if (me.laser_level > TOP_PLAIN_LASER_LEVEL && room_in_mine(POW_SUPER_LASER) == 0)
        me.laser_level = 0;
    for (const accessory& item : ACCESSORIES) {
        if (room_in_mine(item.powerup_id) == 0)
            me.flags &= ~item.player_flag;
    }
    if (game_is(GM_CAPTURE) && room_in_mine(flag_carried_by(Player_num)) == 0)
        me.flags &= ~PLAYER_FLAGS_FLAG;
}

void multi_convert_flag_to_shield(int objnum) {
    if (is_flag(Objects[objnum].id))
        ban_powerup(Objects[objnum]);
}

void multi_apply_powerup_rules() {
    int invulnerabilities = 0;
    int cloaks = 0;
    for (object& powerup : object_slots()) {
        if (powerup.type != OBJ_POWERUP)
            continue;
        // Done before the id is read, so that a former extra life counts as an invulnerability
        // under the rule below.
        if (powerup.id == POW_EXTRA_LIFE)
            powerup_change_kind(powerup, POW_INVULNERABILITY);

        const int id = powerup.id;
        if (id == POW_INVULNERABILITY || id == POW_CLOAK) {
            int& seen = id == POW_CLOAK ? cloaks : invulnerabilities;
            // The count rises only if the powerup is allowed, and those beyond the maximum turn
            // into shields. They aren't banned, as the ones before them stay in play and their
            // limits must remain.
            if (!multi_netgame_allows_powerup(id) || ++seen > MOST_OF_A_RARE_POWERUP)
                powerup_change_kind(powerup, POW_SHIELD);
        } else if (id >= POW_KEY_BLUE && id <= POW_KEY_GOLD) {
            // Keys are of use only where the players work together.
            if (!game_is(GM_MULTI_COOP))
                powerup_change_kind(powerup, POW_SHIELD);
        } else if (!multi_netgame_allows_powerup(id) ||
                   (id == POW_PROXIMITY && game_is(GM_HOARD))) {
            // In a hoard game the proximity bombs go as well, since their ammunition slot holds
            // the orbs.
            ban_powerup(powerup);
        }
    }
}
