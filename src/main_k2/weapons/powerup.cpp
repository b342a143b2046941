// What each of the second game's powerups gives, and throwing one out again.
#include "weapons/powerup.h"

#include <algorithm>

#include "data/tables.h"
#include "demo/record.h"
#include "flow/bindings.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "hud/gauges.h"
#include "hud/messages.h"
#include "misc/scoped_value.h"
#include "multi/flags_and_orbs.h"
#include "multi/multi.h"
#include "multi/senders.h"
#include "platform/key.h"
#include "robots/guide.h"
#include "sound/digi.h"
#include "weapons/drops.h"
#include "weapons/gains.h"
#include "weapons/omega.h"
#include "weapons/pickups.h"
#include "weapons/scatter.h"
#include "weapons/weapons_rules.h"
#include "world/player_death.h"

namespace {

// How long the thrower has to wait before picking the item up again.
constexpr fix THROWN_OUT_OF_REACH_TIME = 2.0_fix;
constexpr fix THROW_SPEED = 20.0_fix;
constexpr int THROW_SCATTER = 40;
constexpr int VULCAN_AMMO_PACK = 98;
constexpr int BLUE_TEAM = 0;
constexpr int RED_TEAM = 1;

struct secondary_pack {
    int powerup_id, index, count;
};

// Maps a powerup to the secondary weapon it feeds and the number of rounds it brings. Several
// powerups may feed one weapon.
constexpr secondary_pack SECONDARY_PACKS[] = {
    {POW_CONCUSSION_1, CONCUSSION_INDEX, 1},
    {POW_CONCUSSION_4, CONCUSSION_INDEX, 4},
    {POW_HOMING_1, HOMING_INDEX, 1},
    {POW_HOMING_4, HOMING_INDEX, 4},
    {POW_PROXIMITY, PROXIMITY_INDEX, 4},
    {POW_SMART, SMART_INDEX, 1},
    {POW_MEGA, MEGA_INDEX, 1},
    {POW_FLASH_1, FLASH_INDEX, 1},
    {POW_FLASH_4, FLASH_INDEX, 4},
    {POW_GUIDED_1, GUIDED_INDEX, 1},
    {POW_GUIDED_4, GUIDED_INDEX, 4},
    {POW_SMART_MINE, SMART_MINE_INDEX, 4},
    {POW_MERCURY_1, MERCURY_INDEX, 1},
    {POW_MERCURY_4, MERCURY_INDEX, 4},
    {POW_EARTHSHAKER, EARTHSHAKER_INDEX, 1},
};

// An id that isn't in the table yields false, and the test against the end comes first so that no
// missing entry is read.
bool take_secondaries(int powerup_id) {
    const auto* pack = std::ranges::find(SECONDARY_PACKS, powerup_id, &secondary_pack::powerup_id);
    return pack != std::end(SECONDARY_PACKS) && weapon_gain_secondary(pack->index, pack->count);
}

// In a netgame the key stays for the others.
bool take_key(int powerup_id) {
    if (!powerup_gain_key(powerup_id))
        return false;
    buddy_forget_goal();
    // Returning false leaves the key in place, and powerup_collect then also skips its sound and
    // the report to the guide.
    return !game_is(GM_MULTI);
}

// Hoard games count orbs in the proximity bomb slot, so that slot's ammunition is the number of
// orbs carried. The flag bit marks a ship that carries at least one.
bool take_orb() {
    uint16_t& orbs = local_player().secondary_ammo[PROXIMITY_INDEX];
    if (!game_is(GM_HOARD) || orbs >= MAX_ORBS)
        return false;
    powerup_announce(15, 0, 15, 0, "Orb!!!");
    ++orbs;
    local_player().flags |= PLAYER_FLAGS_FLAG;
    multi_send_orb_pickup(Player_num);
    return true;
}

// The taking team is the opponent of the flag's colour: red takes the blue flag and blue takes the
// red one.
bool take_flag(int taking_team, const char* message) {
    if (!game_is(GM_CAPTURE) || multi_player_team(Player_num) != taking_team)
        return false;
    powerup_announce(15, 0, 15, 0, "%s", message);
    local_player().flags |= PLAYER_FLAGS_FLAG;
    multi_send_flag_pickup(Player_num);
    return true;
}

// Someone who has the cannon takes only its rounds, and in a netgame leaves a pack's worth in it.
bool take_cannon_with_rounds(int index, int& rounds, int& sound_id) {
    const bool is_new = weapon_gain_primary(index);
    // An owner in a netgame who finds 196 rounds is offered 98, so at least the other 98 stay for
    // later players. A new owner, or anyone in a single-player game, is offered everything.
    const int offered = !is_new && game_is(GM_MULTI) ? rounds - VULCAN_AMMO_PACK : rounds;
    const int taken = weapon_gain_ammo(VULCAN_INDEX, offered);
    // This writes through to the object's own count, so a cannon that stays behind holds only what
    // is left.
    rounds -= taken;
    // A newly gained cannon is used up even if some of its rounds didn't fit. An owner who took
    // nothing leaves it where it is.
    if (is_new || taken == 0)
        return is_new;
    powerup_announce_vulcan_ammo();
    // Only rounds were taken, so powerup_collect should play the ammunition sound and not the
    // cannon's.
    sound_id = POW_VULCAN_AMMO;
    return rounds == 0;
}

bool take_vulcan_ammo() {
    // The selection is put back on return, so picking up loose rounds never changes the weapon in
    // hand.
    const ScopedValue keep_selection(Primary_weapon, Primary_weapon);
    if (weapon_gain_ammo(VULCAN_INDEX, VULCAN_AMMO_PACK) == 0) {
        powerup_refuse_vulcan_ammo(primary_ammo_capacity(VULCAN_INDEX));
        return false;
    }
    powerup_announce_vulcan_ammo();
    return true;
}

bool take_omega(fix charge) {
    if (!weapon_gain_primary(OMEGA_INDEX))
        return false;
    // The charge comes from the object's count, so it is forced into the range from empty to full:
    // 70000 becomes 65536. A ship that fails to gain the cannon keeps its present charge.
    Omega_charge_level = std::clamp(charge, 0, F1_0);
    return true;
}

bool take_super_laser() {
    uint8_t& level = local_player().laser_level;
    if (level >= TOP_LASER_LEVEL) {
        level = TOP_LASER_LEVEL;
        hud_post_message("SUPER LASER MAXED OUT!");
        return false;
    }
    // A ship below the top plain level jumps straight to the first super level; one already above
    // it rises by a single level. Levels count from zero, hence the + 1 in the message.
    const int new_level = std::max<int>(level, TOP_PLAIN_LASER_LEVEL) + 1;
    // The demo needs both the old and the new level, so this has to come before the level is
    // overwritten.
    newdemo_write_laser_level_change(level, new_level);
    level = static_cast<uint8_t>(new_level);
    powerup_announce(10, 0, 10, 0, "Super Boost to Laser level %d", new_level + 1);
    gauges_invalidate_primary();
    // With the laser already in hand the new level applies at once and no selection is needed.
    if (Primary_weapon != LASER_INDEX)
        primary_select_if_ranked_higher(SUPER_LASER_INDEX);
    return true;
}

struct accessory {
    int powerup_id;
    int flag;
    const char* name;
};

// Each id here must also have a case in take and in install_accessory.
constexpr accessory ACCESSORIES[] = {
    {POW_FULL_MAP, PLAYER_FLAGS_MAP_ALL, "the FULL MAP"},
    {POW_CONVERTER, PLAYER_FLAGS_CONVERTER, "the Converter"},
    {POW_AMMO_RACK, PLAYER_FLAGS_AMMO_RACK, "the Ammo rack"},
    {POW_AFTERBURNER, PLAYER_FLAGS_AFTERBURNER, "the Afterburner"},
    {POW_HEADLIGHT, PLAYER_FLAGS_HEADLIGHT, "the Headlight boost"},
};

void install_headlight() {
    powerup_announce(15, 0, 15, 0, "HEADLIGHT BOOST! (Headlight is %s)",
                     Headlight_on_when_picked_up ? "ON" : "OFF");
    if (Headlight_on_when_picked_up)
        local_player().flags |= PLAYER_FLAGS_HEADLIGHT_ON;
    // Sent last, so that the headlight's on bit is already part of the flags.
    if (game_is(GM_MULTI))
        multi_send_player_flags(Player_num);
}

void install_accessory(int powerup_id) {
    // This relies on the numeric order of the powerup ids. The sound comes in addition to the one
    // powerup_collect plays afterwards.
    if (powerup_id >= POW_AMMO_RACK)
        digi_play_sound_2d(Powerup_info[powerup_id].hit_sound, F1_0);
    switch (powerup_id) {
    case POW_FULL_MAP:
        powerup_announce(15, 0, 15, 0, "FULL MAP!");
        break;
    case POW_CONVERTER:
        powerup_announce(15, 0, 15, 0, "Energy->Shield converter! (Press %c to use)",
                         key_code_to_char(kconfig_key_for_item(KC_ENERGY_TO_SHIELD)));
        break;
    case POW_AMMO_RACK:
        powerup_announce(15, 0, 15, 0, "AMMO RACK!");
        break;
    case POW_AFTERBURNER:
        powerup_announce(15, 15, 15, 0, "AFTERBURNER!");
        Afterburner_fuel = F1_0;
        break;
    case POW_HEADLIGHT:
        install_headlight();
        break;
    }
}

bool take_accessory(int powerup_id) {
    // The result is used without a check for a missing entry, so callers may pass only ids from
    // ACCESSORIES. The cases in take match that table.
    const accessory& item = *std::ranges::find(ACCESSORIES, powerup_id, &accessory::powerup_id);
    if (local_player().has(item.flag)) {
        powerup_refuse_as_owned(item.name);
        return false;
    }
    // Ownership is set before installing, because install_headlight sends the player's flags to
    // the other players.
    local_player().flags |= item.flag;
    install_accessory(powerup_id);
    return true;
}

// The pickup has already been tried when this runs. Only if it gave nothing is the powerup turned
// into energy, and if that fails too it stays in the mine.
bool or_energy(bool taken) {
    return taken || powerup_gain_energy_instead();
}

// True when nothing is left of it.
bool take(object& powerup, int& sound_id) {
    // Held by reference because the vulcan and gauss cases reduce it. For the omega cannon the
    // same field carries its charge.
    int& count = powerup.ctype.powerup_info.count;
    switch (powerup.id) {
    case POW_EXTRA_LIFE:
        return powerup_gain_life();
    case POW_ENERGY:
        return powerup_gain_energy();
    case POW_SHIELD:
        return powerup_gain_shields();
    case POW_KEY_BLUE:
    case POW_KEY_RED:
    case POW_KEY_GOLD:
        return take_key(powerup.id);
    case POW_CLOAK:
        return powerup_gain_cloak();
    case POW_INVULNERABILITY:
        return powerup_gain_invulnerability();

    case POW_LASER:
        return or_energy(powerup_gain_laser_level() && weapon_gain_primary(LASER_INDEX));
    case POW_SUPER_LASER:
        return or_energy(take_super_laser());
    case POW_QUAD_LASERS:
        return or_energy(powerup_gain_quad_lasers());
    case POW_VULCAN:
        return take_cannon_with_rounds(VULCAN_INDEX, count, sound_id);
    case POW_GAUSS:
        return take_cannon_with_rounds(GAUSS_INDEX, count, sound_id);
    case POW_VULCAN_AMMO:
        return take_vulcan_ammo();
    case POW_SPREADFIRE:
    case POW_PLASMA:
    case POW_FUSION:
    case POW_HELIX:
    case POW_PHOENIX:
        return or_energy(weapon_gain_primary(primary_index_of_powerup(powerup.id)));
    case POW_OMEGA:
        return or_energy(take_omega(count));

    case POW_FULL_MAP:
    case POW_CONVERTER:
    case POW_AMMO_RACK:
    case POW_AFTERBURNER:
    case POW_HEADLIGHT:
        return or_energy(take_accessory(powerup.id));

    case POW_HOARD_ORB:
        return take_orb();
    case POW_FLAG_BLUE:
        return take_flag(RED_TEAM, "BLUE FLAG!");
    case POW_FLAG_RED:
        return take_flag(BLUE_TEAM, "RED FLAG!");
    default:
        return take_secondaries(powerup.id);
    }
}

// Only items that this player threw are held back. One thrown at 10.0 is refused at 11.9 and can
// be taken from 12.0 on.
bool was_just_thrown(powerup_info& info) {
    if (info.creation_time > Game_clock)
        info.creation_time = 0;  // the clock has wrapped
    return (info.flags & POWERUP_THROWN_BY_PLAYER) &&
           Game_clock < info.creation_time + THROWN_OUT_OF_REACH_TIME;
}

// The two cannons that share the rounds split them.
int unload_selected_weapon() {
    // The charge travels in the object's count, where take_omega finds it again.
    if (Primary_weapon == OMEGA_INDEX)
        return Omega_charge_level;
    if (primary_ammo_slot(Primary_weapon) != VULCAN_INDEX)
        return 0;
    constexpr int BOTH_CANNONS = 1 << VULCAN_INDEX | 1 << GAUSS_INDEX;
    uint16_t& carried = local_player().primary_ammo[VULCAN_INDEX];
    // With both cannons aboard, 101 rounds split into 50 for the dropped one and 51 kept. With one
    // cannon, all of them go. The ownership bits must therefore still be set when this runs.
    const int rounds =
        (local_player().primaries_owned & BOTH_CANNONS) == BOTH_CANNONS ? carried / 2 : carried;
    carried -= rounds;
    return rounds;
}

}  // namespace

// Returns true when the object is used up. A dead, ghosted or shieldless (below zero) ship
// collects nothing. On success the sound follows, then the guide is told, in case this was its
// goal.
bool powerup_collect(object& powerup) {
    if (Player_is_dead || ConsoleObject->type == OBJ_GHOST || local_player().shields < 0 ||
        was_just_thrown(powerup.ctype.powerup_info))
        return false;

    const ScopedValue posting_pickup_messages(Non_pickup_message, false);
    // The powerup's own sound is the default; take may replace it.
    int sound_id = powerup.id;
    if (!take(powerup, sound_id))
        return false;
    powerup_play_sound(sound_id);
    buddy_goal_reached(object_number(powerup));
    return true;
}

int powerup_eject(const object& thrower, int powerup_id, int seed) {
    // Seeding right before the draw makes the scatter depend on the seed alone, so the same seed
    // gives the same throw.
    rand_seed(seed);
    const vm_vector& forward = thrower.orient.fvec;
    const vm_vector scatter = draw_vector([] { return rand_centred() * THROW_SCATTER; });
    // The item inherits the ship's velocity, so it moves ahead of the ship even at speed, give or
    // take the scatter.
    const vm_vector velocity =
        vm_vec_scale_add(thrower.mtype.phys_info.velocity, forward, THROW_SPEED) + scatter;
    if (net_drop_is_full())
        return -1;

    const int objnum = powerup_create(
        powerup_id, thrower.segnum, vm_vec_scale_add(thrower.pos, forward, thrower.size), velocity);
    // The number is tested first, so a failed creation never indexes the object array. Only the
    // local ship's throws get the mark that was_just_thrown looks for.
    if (objnum >= 0 && &thrower == ConsoleObject)
        Objects[objnum].ctype.powerup_info.flags |= POWERUP_THROWN_BY_PLAYER;
    return objnum;
}

void weapon_drop_current() {
    if (Primary_weapon == LASER_INDEX) {
        hud_post_message("You cannot drop your base weapon!");
        return;
    }
    // The seed is kept because the message to the other players must carry the same one.
    const int seed = rand_next();
    const int objnum = powerup_eject(*ConsoleObject, Primary_weapon_powerups[Primary_weapon], seed);
    // If nothing could be thrown, the ship keeps its weapon and its rounds.
    if (objnum < 0)
        return;
    hud_post_message("%s dropped!", weapon_name(Primary_weapon, CLASS_PRIMARY));
    digi_play_sound_2d(SOUND_ITEM_DROPPED, F1_0);
    // This must precede the change of ownership and selection below, since it reads both, and also
    // the network message that announces the object.
    Objects[objnum].ctype.powerup_info.count = unload_selected_weapon();
    if (game_is(GM_MULTI))
        multi_send_weapon_drop(objnum, seed);
    // Ownership goes before autoselect. Otherwise the dropped weapon could still count as usable
    // and remain selected.
    local_player().primaries_owned &= ~(1 << Primary_weapon);
    weapon_autoselect(CLASS_PRIMARY);
}
