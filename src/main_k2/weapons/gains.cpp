/*
 * Adds weapons and ammunition to the local player's stock and decides whether the gain also
 * changes the weapon in his hand. What does not fit under the capacity is left, and the return
 * value tells the caller whether, or how much, was taken. The choice follows the player's own
 * order, in which a lower place is better. AUTOSELECT_CUTOFF is an entry in that order too, and
 * weapons placed after it are not selected by a gain.
 */
#include "weapons/gains.h"

#include <algorithm>

#include "data/game_text.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "render/palette_flash.h"
#include "weapons/pickups.h"
#include "weapons/weapons_rules.h"

namespace {

int capacity(int limit) {
    return local_player().has(PLAYER_FLAGS_AMMO_RACK) ? 2 * limit : limit;
}

bool owns_primary(int index) {
    return (local_player().primaries_owned >> index & 1) != 0;
}

// The super laser has its own place in the order, but is selected as the laser.
int primary_in_hand() {
    const bool super_laser =
        Primary_weapon == LASER_INDEX && local_player().laser_level > TOP_PLAIN_LASER_LEVEL;
    return super_laser ? SUPER_LASER_INDEX : Primary_weapon;
}

bool primary_outranks(int index, int other) {
    // The weapon must stand before both the other one and the cutoff. With the other at place 5
    // and the cutoff at 4, place 3 wins and place 4 does not. A weapon does not outrank itself.
    return primary_order_index(index) <
           std::min(primary_order_index(other), primary_order_index(AUTOSELECT_CUTOFF));
}

bool secondary_is_preferred(int index) {
    const int place = secondary_order_index(index);
    // When the selected launcher is empty, a weapon before the cutoff is preferred even if it
    // ranks lower.
    return place < secondary_order_index(AUTOSELECT_CUTOFF) &&
           (place < secondary_order_index(Secondary_weapon) ||
            local_player().secondary_ammo[Secondary_weapon] == 0);
}

bool is_bomb(int index) {
    return index == PROXIMITY_INDEX || index == SMART_MINE_INDEX;
}

// The bomb key drops the kind that its weapon key remembers.
void prefer_for_bomb_key(int index) {
    bool& smart_mines = Secondary_super_choice[PROXIMITY_INDEX];
    // The remembered kind changes only for a bomb that ranks above it; gaining the same kind again
    // compares equal and changes nothing.
    if (secondary_order_index(index) <
        secondary_order_index(smart_mines ? SMART_MINE_INDEX : PROXIMITY_INDEX))
        smart_mines = index == SMART_MINE_INDEX;
}

void flash_for_primary() {
    palette_flash_accumulate(7, 14, 21);
}

}  // namespace

int primary_ammo_capacity(int index) {
    return capacity(Primary_ammo_limit[index]);
}

bool weapon_gain_primary(int index) {
    const char* name = weapon_name(index, CLASS_PRIMARY);
    // The laser is never refused as already owned, so gaining it returns true each time, and its
    // message is left out below.
    if (index != LASER_INDEX && owns_primary(index)) {
        hud_post_message("%s %s!", game_text(TXT_ALREADY_HAVE_THE), name);
        return false;
    }
    local_player().primaries_owned |= 1 << index;
    if (primary_outranks(index, primary_in_hand()))
        weapon_select(index, CLASS_PRIMARY, false, true);
    flash_for_primary();
    if (index != LASER_INDEX)
        hud_post_message("%s!", name);
    return true;
}

bool weapon_gain_secondary(int index, int count) {
    const char* name = weapon_name(index, CLASS_SECONDARY);
    uint16_t& carried = local_player().secondary_ammo[index];
    // With a limit of 20 doubled to 40 by the rack, 38 carried and 4 offered, 2 are taken. The
    // result is negative when more is carried than now fits, so the test below covers that as well
    // as a full store.
    const int taken = std::min(count, capacity(Secondary_ammo_limit[index]) - carried);
    if (taken <= 0) {
        hud_post_message("%s %i %ss!", game_text(TXT_ALREADY_HAVE), carried, name);
        return false;
    }
    local_player().secondaries_owned |= 1 << index;
    carried += taken;

    // The ammunition has been added by now, so a refill of the selected launcher no longer finds
    // it empty and does not select it again. A bomb gained with some other weapon in hand may
    // still change what the bomb key drops.
    if (secondary_is_preferred(index))
        weapon_select(index, CLASS_SECONDARY, false, true);
    else if (is_bomb(index) && !is_bomb(Secondary_weapon))
        prefer_for_bomb_key(index);

    powerup_announce_secondary(index, count, taken);
    return true;
}

int weapon_gain_ammo(int primary_index, int amount) {
    uint16_t& carried = local_player().primary_ammo[primary_index];
    const int taken = std::min(amount, primary_ammo_capacity(primary_index) - carried);
    if (taken <= 0)
        return 0;
    // Read before the addition, since carried refers to the stock itself. Only a weapon that had
    // run dry is offered for selection; topping up one with rounds left does not disturb the
    // player.
    const bool was_empty = carried == 0;
    carried += taken;
    if (was_empty && owns_primary(primary_index) && Primary_weapon < primary_index &&
        primary_outranks(primary_index, primary_in_hand()))
        weapon_select(primary_index, CLASS_PRIMARY, false, true);
    return taken;
}

void primary_select_if_ranked_higher(int index) {
    // The super laser has a place in the order but is selected through the laser's index.
    if (!owns_primary(index) && primary_outranks(index, Primary_weapon))
        weapon_select(index == SUPER_LASER_INDEX ? LASER_INDEX : index, CLASS_PRIMARY, false, true);
    flash_for_primary();
}
