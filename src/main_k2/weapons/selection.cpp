// Selecting a weapon: by its key, by the cycle keys, or because the last one ran out.
#include "weapons/selection.h"

#include <span>

#include "data/game_text.h"
#include "data/tables.h"
#include "demo/record.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "hud/messages.h"
#include "misc/scoped_value.h"
#include "multi/senders.h"
#include "sound/digi.h"
#include "weapons/firing.h"
#include "weapons/omega.h"

namespace {

// The delay before a newly selected weapon can fire.
constexpr fix REARM_TIME = 1.0_fix;

// True only while a cycle key is handled. It makes weapon_autoselect move on from a weapon that is
// still usable, and changes what is shown and played when there is no other.
bool Weapon_cycling;

// The state that primaries and secondaries each have.
struct weapon_bank {
    // The references reach the live globals, so writing through a local bank changes the real
    // selection and fire times.
    int& selected;
    fix& next_fire_time;
    int& pending_shots;
    std::span<bool> super_choice;
    const autoselect_order& order;
    int (*place_of)(int value);
    int change_sound;
    int unchanged_sound;
};

weapon_bank bank_of(weapon_class kind) {
    if (kind == CLASS_PRIMARY)
        return {Primary_weapon,           Next_primary_fire_time,
                Primary_fire_count,       Primary_super_choice,
                Primary_autoselect_order, primary_order_index,
                SOUND_PRIMARY_SELECTED,   SOUND_NONE};
    return {Secondary_weapon,         Next_secondary_fire_time,   Secondary_fire_count,
            Secondary_super_choice,   Secondary_autoselect_order, secondary_order_index,
            SOUND_SECONDARY_SELECTED, SOUND_ALREADY_SELECTED};
}

// A failed cycle plays the refusal sound. Otherwise reselecting the same primary is silent, while
// a secondary has a sound of its own.
void play_selection_sound(const weapon_bank& bank, bool changed) {
    if (changed) {
        digi_play_sound_2d(bank.change_sound, F1_0);
        if (game_is(GM_MULTI))
            multi_send_player_sound(SOUND_PRIMARY_SELECTED, F1_0);
    } else if (const int sound = Weapon_cycling ? SOUND_REFUSED : bank.unchanged_sound;
               sound != SOUND_NONE) {
        digi_play_sound_2d(sound, F1_0);
    }
}

void announce_selection(int index, weapon_class kind) {
    if (kind == CLASS_PRIMARY && index == LASER_INDEX)
        hud_post_message("%s Level %d %s", weapon_name(index, kind), local_player().laser_level + 1,
                         game_text(TXT_SELECTED));
    else
        hud_post_message("%s %s", weapon_name(index, kind), game_text(TXT_SELECTED));
}

// All the required bits must be present; having just some of them is not enough.
bool weapon_has(int index, weapon_class kind, int required_bits) {
    return (weapon_check_usable(index, kind) & required_bits) == required_bits;
}

// The next usable weapon before the cutoff, going round; -1 when there is no other.
int next_usable(weapon_class kind) {
    const weapon_bank bank = bank_of(kind);
    const int cutoff = bank.place_of(AUTOSELECT_CUTOFF);
    const int current = bank.place_of(bank.selected);
    // The search starts just after the current weapon, or at the top when that lies past the
    // cutoff. In the default secondary order the cutoff is at place 7: from weapon 3, at place 3,
    // it tries 1, 5, 0, 9, 8 and 4. A cutoff at place 0 skips the loop, so there is no division by
    // zero.
    const int first = current < cutoff ? current + 1 : 0;
    for (int step = 0; step < cutoff; ++step) {
        const int index = bank.order[(first + step) % cutoff];
        if (index != bank.selected && weapon_has(index, kind, WEAPON_USABLE))
            return index;
    }
    return -1;
}

void no_other_primary() {
    if (!Weapon_cycling)
        hud_post_message("%s", game_text(TXT_NO_PRIMARY_AVAILABLE));
    // When cycling, the current weapon is selected again, which only sounds the refusal. Otherwise
    // the laser is the fallback, even if it has no energy.
    weapon_select(Weapon_cycling ? Primary_weapon : LASER_INDEX, CLASS_PRIMARY, false, true);
}

void no_other_secondary() {
    // False when the current weapon lies past the cutoff, such as smart mines (7) in the default
    // order. A cycle key then does nothing at all. In no case is the secondary changed here.
    const bool went_full_circle =
        secondary_order_index(Secondary_weapon) < secondary_order_index(AUTOSELECT_CUTOFF);
    if (!Weapon_cycling)
        hud_post_message(went_full_circle ? "No secondary weapons available!"
                                          : "No secondary weapons selected!");
    else if (went_full_circle)
        weapon_select(Secondary_weapon, CLASS_SECONDARY, false, true);
}

void cycle(weapon_class kind) {
    const ScopedValue cycling(Weapon_cycling, true);
    weapon_autoselect(kind);
}

void refuse_key(int index, weapon_class kind) {
    if (kind == CLASS_SECONDARY)
        hud_post_message("%s %s%s", game_text(TXT_HAVE_NO), weapon_name(index, kind),
                         game_text(TXT_PLURAL_SUFFIX));
    else if (index != SUPER_LASER_INDEX)
        hud_post_message("%s %s!", game_text(TXT_DONT_HAVE), weapon_name(index, kind));
    else
        return;  // it is a level of the laser, not a weapon to switch to
    digi_play_sound_2d(SOUND_REFUSED, F1_0);
}

}  // namespace

bool primary_has_energy(int index) {
    const fix energy = local_player().energy;
    // The omega cannon fires from its own charge, so either a charge or energy to recharge with
    // will do.
    if (index == OMEGA_INDEX)
        return energy != 0 || Omega_charge_level != 0;
    return energy >= Weapon_info[Primary_weapon_types[index]].energy_usage;
}

// Switches without testing whether the weapon is owned or loaded; callers do that first. Each call
// is recorded in a demo, even if the weapon stays the same.
void weapon_select(int index, weapon_class kind, bool show_message, bool wait_for_rearm) {
    newdemo_write_weapon_select(kind, index);
    const weapon_bank bank = bank_of(kind);
    // Worked out before the assignment below, because bank.selected refers to the live selection.
    const bool changed = index != bank.selected;
    if (wait_for_rearm)
        play_selection_sound(bank, changed);
    if (changed) {
        // Only a real change touches the timer, so reselecting the same weapon adds no delay.
        // Without the rearm wait, zero makes the new weapon ready at once.
        bank.next_fire_time = wait_for_rearm ? Game_clock + REARM_TIME : 0;
        bank.pending_shots = 0;
    }
    bank.selected = index;
    // Remembers the choice per key: selecting 8 sets entry 3 to true, and selecting 3 clears it
    // again.
    bank.super_choice[index % SUPER_WEAPON_OFFSET] = index >= SUPER_WEAPON_OFFSET;
    if (show_message)
        announce_selection(index, kind);
}

// Keeps a usable weapon unless cycling, so it can be called after every shot. If nothing else is
// usable, the fallbacks call weapon_select directly and never come back here.
void weapon_autoselect(weapon_class kind) {
    if (!Weapon_cycling && weapon_has(bank_of(kind).selected, kind, WEAPON_USABLE))
        return;
    if (const int index = next_usable(kind); index >= 0)
        weapon_select(index, kind, true, true);
    else if (kind == CLASS_PRIMARY)
        no_other_primary();
    else
        no_other_secondary();
}

void weapon_cycle_primary() {
    cycle(CLASS_PRIMARY);
}

void weapon_cycle_secondary() {
    cycle(CLASS_SECONDARY);
}

void weapon_select_by_key(int key_index, weapon_class kind) {
    const weapon_bank bank = bank_of(kind);
    // A primary can be chosen by key without ammunition or energy, but a secondary needs rounds.
    const int required = kind == CLASS_PRIMARY ? WEAPON_OWNED : WEAPON_OWNED | WEAPON_HAS_AMMO;
    const auto partner_of = [](int index) {
        // Works both ways: 3 gives 8, and 8 gives 13 % 10 = 3.
        return (index + SUPER_WEAPON_OFFSET) % (2 * SUPER_WEAPON_OFFSET);
    };

    int wanted = bank.super_choice[key_index] ? partner_of(key_index) : key_index;
    // Pressing the key of the weapon in hand always asks for its partner, and is refused if that
    // is missing. Only a key for another pair falls back from the remembered weapon to its
    // partner.
    if (bank.selected % SUPER_WEAPON_OFFSET == key_index)
        wanted = partner_of(bank.selected);
    else if (!weapon_has(wanted, kind, required) && weapon_has(partner_of(wanted), kind, required))
        wanted = partner_of(wanted);

    if (weapon_has(wanted, kind, required))
        weapon_select(wanted, kind, true, true);
    else
        refuse_key(wanted, kind);
}
