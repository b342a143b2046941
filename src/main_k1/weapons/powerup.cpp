// What each powerup gives in the first game.
#include "weapons/powerup.h"

#include <algorithm>

#include "data/game_text.h"
#include "demo/record.h"
#include "flow/game.h"
#include "flow/player.h"
#include "hud/gauges.h"
#include "hud/messages.h"
#include "misc/scoped_value.h"
#include "render/palette_flash.h"
#include "weapons/pickups.h"
#include "world/player_death.h"

namespace {

constexpr int ROUNDS_IN_BOX = 98;
constexpr int ROUNDS_IN_NEW_CANNON = 196;  // at least

bool owns_primary(int index) {
    return (local_player().primaries_owned >> index & 1) != 0;
}

// A cannon the player already owns counts as a box of ammunition, and is refused when there is no
// room for that.
bool take_vulcan_cannon(const object& cannon) {
    if (!weapon_gain_primary(VULCAN_INDEX))
        return powerup_gain_vulcan_ammo();
    // A cannon left with 50 rounds still gives 196, one with 300 gives 300, both cut to the room
    // there is. The cannon itself was taken, so the answer is true even when no round fits.
    weapon_gain_ammo(std::max<int>(cannon.ctype.powerup_info.count, ROUNDS_IN_NEW_CANNON));
    return true;
}

// The answer is what powerup_collect hands on. False can therefore also mean that the player got
// something but the powerup is to stay.
bool take(const object& powerup) {
    switch (powerup.id) {
    case POW_EXTRA_LIFE:
        return powerup_gain_life();
    case POW_ENERGY:
        return powerup_gain_energy();
    case POW_SHIELD:
        return powerup_gain_shields();
    case POW_LASER:
        // Energy is tried only when the laser level gives nothing.
        return powerup_gain_laser_level() || powerup_gain_energy_instead();
    case POW_QUAD_LASERS:
        return powerup_gain_quad_lasers() || powerup_gain_energy_instead();
    case POW_KEY_BLUE:
    case POW_KEY_RED:
    case POW_KEY_GOLD:
        // The key has to be gained before the mode is tested; the other way round, nobody would
        // get one in a multiplayer game.
        return powerup_gain_key(powerup.id) && !game_is(GM_MULTI);  // it stays for the others
    case POW_VULCAN:
        return take_vulcan_cannon(powerup);
    case POW_VULCAN_AMMO:
        return powerup_gain_vulcan_ammo();
    case POW_SPREADFIRE:
    case POW_PLASMA:
    case POW_FUSION:
        return weapon_gain_primary(primary_index_of_powerup(powerup.id)) ||
               powerup_gain_energy_instead();
    case POW_CONCUSSION_1:
    case POW_CONCUSSION_4:
        return weapon_gain_secondary(CONCUSSION_INDEX, powerup.id == POW_CONCUSSION_4 ? 4 : 1);
    case POW_HOMING_1:
    case POW_HOMING_4:
        return weapon_gain_secondary(HOMING_INDEX, powerup.id == POW_HOMING_4 ? 4 : 1);
    case POW_PROXIMITY:
        return weapon_gain_secondary(PROXIMITY_INDEX, 4);
    case POW_SMART:
        return weapon_gain_secondary(SMART_INDEX, 1);
    case POW_MEGA:
        return weapon_gain_secondary(MEGA_INDEX, 1);
    case POW_CLOAK:
        return powerup_gain_cloak();
    case POW_INVULNERABILITY:
        return powerup_gain_invulnerability();
    default:
        return false;
    }
}

}  // namespace

bool weapon_gain_primary(int index) {
    const char* name = weapon_name(index, CLASS_PRIMARY);
    if (owns_primary(index)) {
        hud_post_message("%s %s!", game_text(TXT_ALREADY_HAVE_THE), name);
        return false;
    }
    local_player().primaries_owned |= 1 << index;
    // A higher index counts as the better weapon and is selected at once, without a message of its
    // own but with the rearm wait.
    if (index > Primary_weapon)
        weapon_select(index, CLASS_PRIMARY, false, true);
    powerup_announce(7, 14, 21, 0, "%s!", name);
    return true;
}

bool weapon_gain_secondary(int index, int count) {
    auto& ammo = local_player().secondary_ammo;
    // With 18 of 20 missiles aboard, a pack of four gives two. The result is zero at the limit and
    // negative above it, where powerup_grant_full_arsenal can put the player; both are refused.
    const int taken = std::min(count, Secondary_ammo_limit[index] - ammo[index]);
    if (taken <= 0) {
        hud_post_message("%s %i %ss!", game_text(TXT_ALREADY_HAVE), ammo[index],
                         weapon_name(index, CLASS_SECONDARY));
        return false;
    }
    local_player().secondaries_owned |= 1 << index;
    // The count goes up before the test below. More missiles for an empty weapon that is already
    // selected then do not select it again, which would play the sound for that.
    ammo[index] += taken;
    if (index != PROXIMITY_INDEX && (index > Secondary_weapon || ammo[Secondary_weapon] == 0))
        weapon_select(index, CLASS_SECONDARY, false, true);
    powerup_announce_secondary(index, count, taken);
    return true;
}

bool weapon_gain_ammo(int vulcan_rounds) {
    uint16_t& carried = local_player().primary_ammo[VULCAN_INDEX];
    const int room = Primary_ammo_limit[VULCAN_INDEX] - carried;
    if (room <= 0)
        return false;
    // This has to look at the count before the rounds are added. It switches only from the laser,
    // and only when the cannon was empty.
    if (carried == 0 && owns_primary(VULCAN_INDEX) && Primary_weapon == LASER_INDEX)
        weapon_select(VULCAN_INDEX, CLASS_PRIMARY, false, true);
    // With 740 of 784 rounds aboard, a box of 98 gives 44.
    carried += std::min(vulcan_rounds, room);
    return true;
}

bool powerup_gain_vulcan_ammo() {
    // Declared before the call below, which may switch to the vulcan cannon.
    const ScopedValue keep_selection(Primary_weapon, Primary_weapon);
    if (!weapon_gain_ammo(ROUNDS_IN_BOX)) {
        powerup_refuse_vulcan_ammo(Primary_ammo_limit[VULCAN_INDEX]);
        return false;
    }
    powerup_announce_vulcan_ammo();
    return true;
}

// A dead or ghost player is turned away before take is called, since take changes the player as it
// decides.
bool powerup_collect(object& powerup) {
    if (Player_is_dead || ConsoleObject->type == OBJ_GHOST || !take(powerup))
        return false;
    powerup_play_sound(powerup.id);
    return true;
}

void powerup_grant_full_arsenal(int quantity) {
    constexpr int PRIMARY_AMMO = 200;
    constexpr int HEAVY_MISSILE_DIVISOR = 5;
    powerup_announce(30, 0, 30, 1, "MEGA-WOWIE-ZOWIE!");

    player& pilot = local_player();
    pilot.primaries_owned = pilot.secondaries_owned = 0xFF;
    // These counts are set outright, without regard to the ammunition limits or to whether the
    // weapon uses rounds.
    std::ranges::fill(pilot.primary_ammo, PRIMARY_AMMO);
    // A quantity of 50 gives 50 of each weapon before the smart missile, and 10 each of the smart
    // missile and those after it.
    for (int index = 0; index < MAX_SECONDARY_WEAPONS; ++index)
        pilot.secondary_ammo[index] = static_cast<uint16_t>(
            index < SMART_INDEX ? quantity : quantity / HEAVY_MISSILE_DIVISOR);

    // The demo gets both the old and the new level, so this must run before laser_level is
    // overwritten.
    newdemo_write_laser_level_change(pilot.laser_level, TOP_LASER_LEVEL);
    pilot.energy = MAX_ENERGY;
    pilot.shields = MAX_SHIELDS;
    pilot.flags |= PLAYER_FLAGS_QUAD_LASERS;
    pilot.laser_level = TOP_LASER_LEVEL;
    gauges_invalidate_primary();
}
