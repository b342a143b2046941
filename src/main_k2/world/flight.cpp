/*
 * Turns the local player's controls into thrust for the ship, or into the course of a guided
 * missile while one is in flight. The missile takes over the turning, but forward thrust still
 * goes to the ship. That thrust comes from the afterburner while its key is held; otherwise the
 * tank refills from the ship's energy.
 */
#include "world/flight.h"

#include <algorithm>

#include "data/tables.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "weapons/laser.h"
#include "weapons/shake.h"
#include "world/contact.h"
#include "world/object_frame.h"
#include "world/player_death.h"

namespace {

constexpr int AFTERBURNER_BURN_SECONDS = 3;
constexpr int AFTERBURNER_CHARGE_SECONDS = 8;
constexpr int ENERGY_PER_FULL_CHARGE = 10;
constexpr fix ENERGY_RESERVE = 10.0_fix;  // never goes into the afterburner
constexpr fix FUEL_PER_PUFF = 1456;

void steer_guided_missile(object& missile) {
    const auto angle = [](fix control, int shake_divisor) {
        return static_cast<fix_angle>(control / 2 + Shake_intensity / shake_divisor);
    };
    const vm_angles turn{.pitch = angle(Controls.pitch, 64),
                         .bank = angle(Controls.bank, 16),
                         .heading = angle(Controls.heading, 64)};
    missile.orient = vm_matrix_multiply(missile.orient, vm_angles_to_matrix(turn));
    // Velocity is rebuilt from the new heading, so the missile keeps its full speed for the
    // difficulty and does not drift through turns.
    missile.mtype.phys_info.velocity =
        vm_vec_copy_scale(missile.orient.fvec, Weapon_info[missile.id].speed[Difficulty_level]);
    if (game_is(GM_MULTI))
        multi_send_guided_missile(object_number(missile), false);
}

// Gives the forward thrust: doubled while the tank is over half full, then fading.
fix burn_afterburner() {
    const fix before = Afterburner_fuel;
    Afterburner_fuel = std::max(before - FrameTime / AFTERBURNER_BURN_SECONDS, 0);
    // A puff is due whenever the fuel crosses a multiple of FUEL_PER_PUFF, as from 3000 to 2900,
    // where the quotient drops from 2 to 1. This ties the puffs to the fuel burnt, not to the
    // frame rate.
    if (before / FUEL_PER_PUFF != Afterburner_fuel / FUEL_PER_PUFF)
        Afterburner_blob_pending = true;
    // Half a tank or more gives 2 times FrameTime, a quarter 1.5 times, and an empty tank still 1
    // times.
    return fix_mul(FrameTime, F1_0 + 2 * std::min(before, 0.5_fix));
}

void charge_afterburner() {
    fix& energy = local_player().energy;
    // In tank units: with 15 energy, 5 lie above the reserve and buy half a tank. The charge is
    // the least of this, the time's share and the room left.
    const fix affordable = std::max(energy - ENERGY_RESERVE, 0) / ENERGY_PER_FULL_CHARGE;
    const fix charge =
        std::min({FrameTime / AFTERBURNER_CHARGE_SECONDS, F1_0 - Afterburner_fuel, affordable});
    Afterburner_fuel += charge;
    energy -= charge * ENERGY_PER_FULL_CHARGE;
}

fix forward_thrust() {
    if (local_player().has(PLAYER_FLAGS_AFTERBURNER)) {
        if (Controls.afterburner_held)
            return burn_afterburner();
        charge_afterburner();
    }
    return Controls.forward_thrust;
}

}  // namespace

void player_apply_flight_controls(object& ship) {
    if (!object_is_local_ship(ship))
        return;
    phys_info& phys = ship.mtype.phys_info;
    if (Player_is_dead) {
        phys.thrust = phys.rot_thrust = {};
        return;
    }
    if (object* missile = guided_missile_of(Player_num)) {
        phys.rot_thrust = {};
        steer_guided_missile(*missile);
    } else {
        phys.rot_thrust = {Controls.pitch, Controls.heading, Controls.bank};
    }
    ship_apply_thrust(ship, forward_thrust());
}
