// What stands behind each weapon index, and selecting one: by its key, or because the last ran out.
#include "weapons/selection.h"

#include "data/game_text.h"
#include "data/ids.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "multi/senders.h"
#include "sound/digi.h"
#include "weapons/firing.h"

// The tables from here on are read by weapon index, so all of one class must keep the same order.
// An entry left out would silently become zero.
const std::array<uint8_t, MAX_PRIMARY_WEAPONS> Primary_weapon_types{
    WEAPON_LASER_1, WEAPON_VULCAN, WEAPON_SPREADFIRE, WEAPON_PLASMA, WEAPON_FUSION};
const std::array<uint8_t, MAX_PRIMARY_WEAPONS> Primary_weapon_powerups{
    POW_LASER, POW_VULCAN, POW_SPREADFIRE, POW_PLASMA, POW_FUSION};
// Zero marks a weapon that has no rounds to pick up; only the vulcan cannon has a limit.
const std::array<int, MAX_PRIMARY_WEAPONS> Primary_ammo_limit{0, 784, 0, 0, 0};

const std::array<uint8_t, MAX_SECONDARY_WEAPONS> Secondary_weapon_types{
    WEAPON_CONCUSSION, WEAPON_HOMING, WEAPON_PROXIMITY, WEAPON_SMART, WEAPON_MEGA};
const std::array<uint8_t, MAX_SECONDARY_WEAPONS> Secondary_weapon_guns{4, 4, 7, 7, 7};
const std::array<uint8_t, MAX_SECONDARY_WEAPONS> Secondary_weapon_powerups{
    POW_CONCUSSION_1, POW_HOMING_1, POW_PROXIMITY, POW_SMART, POW_MEGA};
const std::array<int, MAX_SECONDARY_WEAPONS> Secondary_ammo_limit{20, 10, 10, 5, 5};

namespace {

constexpr fix REARM_TIME = 1.0_fix;

// Nothing may be missing here, energy included. Selecting a primary by key is less strict.
bool is_usable(int index, weapon_class kind) {
    return weapon_check_usable(index, kind) == WEAPON_USABLE;
}

// With the wait, the new weapon can fire a second from now. Without it the next shot time is zero,
// which has already passed, so it can fire at once and no sound is played.
void rearm(weapon_class kind, bool wait) {
    const bool primary = kind == CLASS_PRIMARY;
    if (wait) {
        digi_play_sound_2d_single(primary ? SOUND_PRIMARY_SELECTED : SOUND_SECONDARY_SELECTED,
                                  F1_0);
        if (game_is(GM_MULTI))
            multi_send_player_sound(SOUND_PRIMARY_SELECTED, F1_0);
    }
    (primary ? Next_primary_fire_time : Next_secondary_fire_time) =
        wait ? Game_clock + REARM_TIME : 0;
    (primary ? Primary_fire_count : Secondary_fire_count) = 0;
}

// Downwards from the current one and round again. The fusion cannon is too dangerous to be handed
// to anybody unasked.
void autoselect_primary() {
    // The fusion cannon is index 4, so the remainder leaves only 0 to 3. From plasma, 3, the order
    // is 2, 1, 0, 3; from fusion it is 3, 2, 1, 0.
    for (int step = 1; step <= FUSION_INDEX; ++step) {
        const int index = (Primary_weapon + FUSION_INDEX - step) % FUSION_INDEX;
        if (is_usable(index, CLASS_PRIMARY)) {
            weapon_select(index, CLASS_PRIMARY, true, true);
            return;
        }
    }
    hud_post_message("%s", game_text(TXT_NO_PRIMARY_AVAILABLE));
    // The laser is the fallback even when there is no energy to fire it.
    weapon_select(LASER_INDEX, CLASS_PRIMARY, false, true);
}

void autoselect_secondary() {
    // Best first, but the smart missile is offered only in place of a mega missile. Mega missiles
    // and bombs are never chosen here, and if nothing is usable the selection stays as it is.
    for (const int index : {SMART_INDEX, HOMING_INDEX, CONCUSSION_INDEX}) {
        if ((index != SMART_INDEX || Secondary_weapon == MEGA_INDEX) &&
            is_usable(index, CLASS_SECONDARY)) {
            weapon_select(index, CLASS_SECONDARY, true, true);
            return;
        }
    }
}

// Says why when it cannot. A primary may be selected without the energy to fire it.
bool key_can_select(int index, weapon_class kind) {
    const int bits = weapon_check_usable(index, kind);
    const char* name = weapon_name(index, kind);
    if (kind == CLASS_SECONDARY && bits != WEAPON_USABLE)
        hud_post_message("%s %s%s", game_text(TXT_HAVE_NO), name, game_text(TXT_PLURAL_SUFFIX));
    else if (!(bits & WEAPON_OWNED))
        hud_post_message("%s %s!", game_text(TXT_DONT_HAVE), name);
    else if (!(bits & WEAPON_HAS_AMMO))
        hud_post_message("%s %s!", game_text(TXT_DONT_HAVE_AMMO), name);
    else
        return true;
    return false;
}

}  // namespace

bool primary_has_energy(int index) {
    return local_player().energy >= Weapon_info[Primary_weapon_types[index]].energy_usage;
}

// Nothing here checks that the weapon is owned or loaded; callers that care must ask first.
// Selecting the current weapon again does not restart its wait, and makes a sound only if
// wait_for_rearm is set.
void weapon_select(int index, weapon_class kind, bool show_message, bool wait_for_rearm) {
    newdemo_write_weapon_select(kind, index);
    int& selected = kind == CLASS_PRIMARY ? Primary_weapon : Secondary_weapon;
    // This comparison needs the old selection, so the new index is stored only afterwards.
    if (index != selected)
        rearm(kind, wait_for_rearm);
    else if (wait_for_rearm)
        digi_play_sound_2d(SOUND_ALREADY_SELECTED, F1_0);
    selected = index;
    if (show_message)
        hud_post_message("%s %s", weapon_name(index, kind), game_text(TXT_SELECTED));
}

// Called after each shot and does nothing while the current weapon is still usable. Running out of
// bombs leaves them selected.
void weapon_autoselect(weapon_class kind) {
    if (kind == CLASS_PRIMARY) {
        if (!is_usable(Primary_weapon, kind))
            autoselect_primary();
    } else if (Secondary_weapon != PROXIMITY_INDEX && !is_usable(Secondary_weapon, kind)) {
        autoselect_secondary();
    }
}

void weapon_select_by_key(int key_index, weapon_class kind) {
    if (key_can_select(key_index, kind))
        weapon_select(key_index, kind, true, true);
    else
        digi_play_sound_2d(SOUND_REFUSED, F1_0);
}
