// From the fire controls to pending shots, and the charging of the fusion cannon.

#include <algorithm>

#include "data/sound_numbers.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/flow_rules.h"
#include "flow/player.h"
#include "misc/rand.h"
#include "render/palette_flash.h"
#include "robots/ai.h"
#include "sound/digi.h"
#include "weapons/firing.h"
#include "weapons/selection.h"
#include "world/collide.h"
#include "world/damage.h"
#include "world/player_death.h"
#include "world/random_vector.h"

namespace {

constexpr fix LONGEST_PRIMARY_WAIT = 2.0_fix;
constexpr fix LONGEST_SECONDARY_WAIT = 5.0_fix;

constexpr fix FUSION_START_ENERGY = 2.0_fix;
constexpr fix FUSION_OVERCHARGE = 2.0_fix;  // seconds of charging, after which the ship suffers
constexpr fix FUSION_SOUND_PERIOD = 0.125_fix;

// A time further ahead than the longest wait was set before the clock went back.
bool time_has_come(fix time, fix longest_wait) {
    return time <= Game_clock || time - Game_clock >= longest_wait;
}

// The shot goes off in the first frame that does not push its release time on.
void fusion_draw_energy() {
    fix& energy = local_player().energy;
    if (Fusion_charge_level == 0)
        energy -= FUSION_START_ENERGY;
    energy = std::max(energy - FrameTime, 0);
    Fusion_charge_level += FrameTime;
    // The release time lies one unit beyond what fusion_hold_or_release accepts in this frame, so
    // the charge holds for as long as this keeps being called. Once the trigger is let go, the
    // clock catches up. With no energy left the time is already past, and the shot goes off in
    // this very frame.
    Fusion_release_time = energy == 0 ? Game_clock - 1 : Game_clock + FrameTime / 2 + 1;
}

void fusion_glow() {
    // One second of charge gives a strength of 32. After two seconds the flash changes colour as a
    // warning of the overcharge.
    const int strength = Fusion_charge_level >> 11;
    if (Fusion_charge_level < FUSION_OVERCHARGE)
        palette_flash_accumulate(strength, 0, strength);
    else
        palette_flash_accumulate(strength, strength, 0);
}

// Sounds come 0.125 to 0.25 seconds apart. Past the overcharge, each one also costs the ship up to
// 2 points of damage. Before that, it alerts the robots instead.
void fusion_crackle() {
    if (FUSION_SOUNDS_FOLLOW_CLOCK_WRAP && Game_clock < Fusion_sound_time) {
        // If the clock has gone back, the old times would silence the cannon until it caught up
        // again.
        Fusion_sound_time = Fusion_next_sound_time = Game_clock;
        return;
    }
    if (Fusion_next_sound_time >= Game_clock)
        return;

    if (Fusion_charge_level > FUSION_OVERCHARGE) {
        digi_play_sound_2d(SOUND_BIG_EXPLOSION, F1_0);
        player_take_damage(*ConsoleObject, ConsoleObject, rand_next() * 4);
    } else {
        ai_add_awareness_event(*ConsoleObject, AIE_PLAYER_HIT);
        player_sound_for_all(SOUND_FUSION_CHARGE);
    }
    Fusion_sound_time = Game_clock;
    Fusion_next_sound_time = Game_clock + FUSION_SOUND_PERIOD + rand_next() / 4;
}

void fusion_shake_ship() {
    vm_vector& spin = ConsoleObject->mtype.phys_info.rot_velocity;
    spin.x += (rand_next() - 0x4000) / 8;
    spin.z += (rand_next() - 0x4000) / 8;
    // The push is a steady 4 until the overcharge, then four times the charge, so it jumps to 8
    // and goes on growing.
    const fix force = 4 * (Fusion_charge_level > FUSION_OVERCHARGE ? Fusion_charge_level : F1_0);
    object_push_scaled(*ConsoleObject, vec_random_unit(), force);
}

void fusion_hold_or_release() {
    if (Primary_weapon != FUSION_INDEX) {
        // Changing weapon abandons the charge without a shot, and nothing here gives the spent
        // energy back.
        Fusion_release_time = 0;
    } else if (Game_clock + FrameTime / 2 >= Fusion_release_time) {
        Fusion_release_time = 0;
        Primary_fire_count = 1;
    } else {
        // Clearing the count keeps primary_fire_frame from firing while the charge builds.
        Primary_fire_count = 0;
        fusion_shake_ship();
    }
}

}  // namespace

bool primary_weapon_ready() {
    if (Player_is_dead) {
        // A dead player also loses any secondary shots still pending.
        Secondary_fire_count = 0;
        return false;
    }
    return time_has_come(Next_primary_fire_time, LONGEST_PRIMARY_WAIT);
}

bool secondary_weapon_ready() {
    return time_has_come(Next_secondary_fire_time, LONGEST_SECONDARY_WAIT);
}

void fire_primary_accumulate() {
    if (Controls.fire_primary_held || Controls.fire_primary_presses != 0)
        Primary_fire_count += Weapon_info[Primary_weapon_types[Primary_weapon]].fire_count;
    if (Primary_weapon != FUSION_INDEX || Primary_fire_count == 0)
        return;

    // Starting a charge takes 2 units of energy, but one already under way, shown by a release
    // time other than zero, may run on down to nothing.
    if (local_player().energy < FUSION_START_ENERGY && Fusion_release_time == 0) {
        Primary_fire_count = 0;
        return;
    }
    fusion_draw_energy();
    fusion_glow();
    fusion_crackle();
}

void primary_fire_frame() {
    if (primary_weapon_ready())
        fire_primary_accumulate();
    // This has to stand between the two other steps: it overrides the count just accumulated, and
    // the firing below acts on the result.
    if (Fusion_release_time != 0)
        fusion_hold_or_release();
    if (Primary_fire_count != 0) {
        const int fired = player_fire_primary();
        // Shots that could not be fired yet stay pending for the next frame.
        Primary_fire_count = std::max(Primary_fire_count - fired, 0);
    }
}

// Only adds to the pending shots and fires none itself. A press made before the weapon is ready
// adds nothing.
void secondary_fire_accumulate() {
    const bool wanted = Controls.fire_secondary_held || Controls.fire_secondary_presses != 0;
    if (wanted && secondary_weapon_ready())
        Secondary_fire_count += Weapon_info[Secondary_weapon_types[Secondary_weapon]].fire_count;
}
