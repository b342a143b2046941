/*
 * Fires the omega cannon as a beam laid out anew with each shot as a chain of blobs, and recharges
 * the cannon from the player's energy. The weapon object handed to omega_takes_over serves for the
 * flash, the sound and the search for a target, and is deleted before the blobs are made. The beam
 * ends at the target found or, without one, at whatever lies straight ahead. Firing lowers
 * Omega_charge_level and notes the frame, and omega_charge_frame reads that note so as not to
 * refill a cannon in use.
 */
#include "weapons/omega.h"

#include <algorithm>

#include "data/ids.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "weapons/firing.h"
#include "weapons/launch.h"
#include "weapons/selection.h"
#include "world/fvi.h"
#include "world/geometry.h"
#include "world/player_death.h"
#include "world/random_vector.h"

namespace {

constexpr fix MIN_FIRING_CHARGE = 0.125_fix;
constexpr int RECHARGE_SECONDS = 4;
constexpr fix ENERGY_PER_CHARGE = 0xB2D2D;  // 11.18
constexpr fix AIM_WOBBLE = F1_0 / 16;

constexpr int MIN_BLOBS = 3;
constexpr int MAX_BLOBS = 16;
constexpr fix CLOSE_SPACING = 3.0_fix;
constexpr fix USUAL_SPACING = 5.0_fix;
constexpr fix MIN_ARC_LENGTH = 12.0_fix;
constexpr fix LAST_BLOB_LEAD = 0.46875_fix;  // of a step
constexpr fix BLOB_SPEED = 4.0_fix;

int Omega_last_fire_frame;

struct blob_chain {
    int count;
    fix spacing;
    bool arcs = false;

    // How far a blob lies off the straight line: most in the middle.
    fix bulge(int i) const {
        // For an arc of 8 blobs the offsets are 0.25, 1.25, 2.25, 3.25, 3, 2, 1 and 0. The last
        // blob is back on the line, where it has to hit.
        if (arcs && i < count / 2)
            return fix_from_int(i) + 0.25_fix;
        const int from_end = count - 1 - i;
        return arcs && from_end < count / 2 ? fix_from_int(from_end) : 0;
    }
};

blob_chain chain_for(fix length) {
    // Below 9 units the blobs stand 3 apart: a length of 7 gets two, and anything under 3 still
    // gets one.
    if (length < MIN_BLOBS * CLOSE_SPACING)
        return {std::max(1, length / CLOSE_SPACING), CLOSE_SPACING};
    const int fitting = length / USUAL_SPACING;
    // A length of 40 gets 8 blobs 5 apart. A length of 200 would need 40, so the 16 allowed are
    // spread 12.5 apart; a length of 10 would get 2, so 3 are set closer together. From 12 units
    // on, the chain bends.
    const int count = std::clamp(fitting, MIN_BLOBS, MAX_BLOBS);
    return {count, count == fitting ? USUAL_SPACING : length / count, length >= MIN_ARC_LENGTH};
}

void delete_blobs_of(const object& ship) {
    for (const object& obj : object_slots()) {
        if (obj.type == OBJ_WEAPON && obj.id == OMEGA_ID &&
            obj.ctype.laser_info.parent_signature == ship.signature)
            object_delete(object_number(obj));
    }
}

// Its damage is one frame's share of the beam's.
object* create_blob(int segnum, const vm_vector& pos, const vm_vector& direction,
                    const object& ship) {
    const int objnum = object_create(OBJ_WEAPON, OMEGA_ID, segnum, pos, nullptr, 0, CT_WEAPON,
                                     MT_PHYSICS, RT_WEAPON_VCLIP);
    if (objnum < 0)
        return nullptr;
    const weapon_info& info = Weapon_info[OMEGA_ID];
    object& blob = Objects[objnum];
    // The velocity is stored although the blob stands still for now. omega_create_blobs scales it
    // and turns the movement on for the last blob.
    blob.mtype.phys_info.velocity = vm_vec_copy_scale(direction, BLOB_SPEED);
    blob.movement_type = MT_NONE;
    blob.lifeleft = FIXED_LIFE;
    blob.size = info.blob_size;
    // Scaling with the frame time makes the damage per second the same at any frame rate, 32 times
    // the strength. A frame of 1/64 second gives half the strength.
    blob.shields = fix_mul(32 * FrameTime, info.strength[Difficulty_level]);
    weapon_set_parent(blob, ship);
    return &blob;
}

// Only the last blob moves, and so does the hitting.
void omega_create_blobs(int segnum, const vm_vector& from, const vm_vector& goal,
                        const object& ship) {
    // In multiplayer a blob outlives its frame, so those of the previous shot must go first or
    // they would pile up along the beam.
    if (game_is(GM_MULTI))
        delete_blobs_of(ship);

    const auto [direction, length] = vm_vec_direction_quick(goal, from);
    const blob_chain chain = chain_for(length);
    const vm_vector step = vm_vec_copy_scale(direction, chain.spacing);
    vm_vector along = chain.arcs ? vm_vec_scale_add(from, step, 0.5_fix) : from;
    // Taking away half of the ship's up vector makes the random bend tend downwards.
    vm_vector sideways = vm_vec_scale_add(vec_random_unit(), ship.orient.uvec, -0.5_fix);

    object* last_blob = nullptr;
    // This flag is shared with other callers of find_point_segment, so it must be reset after the
    // loop. Leave the loop by break, not by return.
    Find_segment_skip_search = true;
    for (int i = 0; i < chain.count; ++i, along += step) {
        // The extra lead brings the end close to the goal. For a bent beam of 40 units the last
        // blob stands at 2.5 + 35 + 2.34, or about 39.8.
        if (i == chain.count - 1)
            vm_vec_scale_add_to(along, step, LAST_BLOB_LEAD);
        if (i % 4 == 3)
            vm_vec_scale_add_to(sideways, vec_random_unit(), 0.25_fix);
        const vm_vector pos = vm_vec_scale_add(along, sideways, chain.bulge(i));
        const int blob_segnum = find_point_segment(pos, segnum);
        // A blob that would lie outside the mine is left out and the chain goes on, searching from
        // the last segment that was found. When no object can be created, the chain ends there.
        if (blob_segnum < 0)
            continue;
        segnum = blob_segnum;
        object* blob = create_blob(segnum, pos, direction, ship);
        if (!blob)
            break;
        last_blob = blob;
    }
    Find_segment_skip_search = false;

    if (last_blob) {
        // The velocity already has a length of BLOB_SPEED, which is 4, so a quarter of the table's
        // speed as the factor gives exactly that speed.
        vm_vec_scale(last_blob->mtype.phys_info.velocity,
                     Weapon_info[OMEGA_ID].speed[Difficulty_level] / 4);
        last_blob->movement_type = MT_PHYSICS;
    }
}

// A nearly empty cannon waits for its charge, unless there is no energy to wait for.
bool spend_charge() {
    // With a charge of 0.1 the cannon waits if there is energy left and fires if there is none. At
    // exactly 0 it never fires.
    if (Omega_charge_level < MIN_FIRING_CHARGE &&
        (Omega_charge_level == 0 || local_player().energy != 0))
        return false;
    // Each shot costs the length of its frame, so a full charge lasts one second of steady fire.
    Omega_charge_level = std::max(0, Omega_charge_level - FrameTime);
    Next_primary_fire_time = Game_clock + 1;  // once a frame
    Omega_last_fire_frame = Frame_counter;
    return true;
}

vm_vector point_straight_ahead(const object& ship, const vm_vector& from, int segnum) {
    // The random part tilts the aim by up to a sixteenth, so a beam without a target flickers.
    const vm_vector aim = vm_vec_scale_add(ship.orient.fvec, vec_random_unit(), AIM_WOBBLE);
    const vm_vector end = vm_vec_scale_add(from, aim, OMEGA_RANGE);
    const fvi_info beam = fvi_cast({.p0 = from,
                                    .p1 = end,
                                    .startseg = segnum,
                                    .thisobjnum = object_number(ship),
                                    .flags = FVI_OBJECTS | FVI_PIXEL_TEST | FVI_SKIP_POWERUPS});
    return beam.hit_type == HIT_NONE ? end : beam.hit_pnt;
}

// The carrier only lends its nose to the search for a target.
void omega_fire(const object& ship, vm_vector from, object& carrier) {
    // Only the local ship pays for its shots here. The carrier must be deleted on this path too.
    if (&ship == ConsoleObject && !spend_charge()) {
        object_delete(object_number(carrier));
        return;
    }
    // The parent must be set before the search, which reads it to tell whose shot this is. The
    // sound also needs the carrier, so the deletion comes after both.
    weapon_set_parent(carrier, ship);
    const int target = homing_find_target(from, carrier);
    const int segnum = find_point_segment(from, ship.segnum);
    weapon_play_firing_sound(carrier, ship, F1_0);
    object_delete(object_number(carrier));

    // When the muzzle lies outside the mine there is no beam, though the charge is already spent.
    if (segnum >= 0)
        omega_create_blobs(
            segnum, from,
            target >= 0 ? Objects[target].pos : point_straight_ahead(ship, from, segnum), ship);
}

}  // namespace

bool omega_takes_over(object& weapon, const vm_vector& direction, const vm_vector& pos,
                      object& parent) {
    if (weapon.id != OMEGA_ID)
        return false;
    // The search for a target measures from the weapon's nose, so it must be turned before
    // omega_fire.
    vm_vector_to_matrix(weapon.orient, direction, parent.orient.uvec);
    weapon_show_muzzle_flash(weapon, parent);
    omega_fire(parent, pos, weapon);
    return true;
}

bool weapon_outlives_launch(int weapon_type) {
    return weapon_type != OMEGA_ID;
}

void omega_charge_frame() {
    if (Omega_charge_level >= F1_0 ||
        !(weapon_check_usable(OMEGA_INDEX, CLASS_PRIMARY) & WEAPON_OWNED) || Player_is_dead)
        return;
    fix& energy = local_player().energy;
    // With neither charge nor energy the cannon can neither fire nor refill, so another weapon is
    // sought, with the phoenix standing in as the current one.
    if (Primary_weapon == OMEGA_INDEX && Omega_charge_level == 0 && energy == 0) {
        Primary_weapon = PHOENIX_INDEX;
        weapon_autoselect(CLASS_PRIMARY);
    }

    // The frame before counts as well, so a held trigger allows no refill between two shots,
    // whichever of firing and charging runs first in a frame.
    const bool firing =
        Omega_last_fire_frame == Frame_counter || Omega_last_fire_frame == Frame_counter - 1;
    if (firing || energy == 0)
        return;
    // An empty cannon takes four seconds to fill. The last step is cut so that the level stops
    // exactly at F1_0.
    const fix gain = std::min(FrameTime / RECHARGE_SECONDS, F1_0 - Omega_charge_level);
    Omega_charge_level += gain;
    // A full refill costs 11.18 units of energy before the scaling for difficulty, and the energy
    // stops at 0.
    energy = std::max(0, energy - difficulty_scaled_energy(fix_mul(gain, ENERGY_PER_CHARGE)));
}
