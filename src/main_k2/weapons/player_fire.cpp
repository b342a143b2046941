// The local player pulls a trigger: what it costs, and the second game's own volleys.
#include <algorithm>
#include <array>
#include <utility>

#include "flow/clock.h"
#include "flow/player.h"
#include "weapons/drops.h"
#include "weapons/firing.h"
#include "weapons/laser.h"
#include "weapons/launch.h"
#include "weapons/selection.h"
#include "weapons/weapons_rules.h"
#include "world/player_death.h"

namespace {

constexpr int GAUSS_ACCURACY = 5;  // times the vulcan cannon's
// Both mine counters wrap at this number, so it has to agree with the mines one pickup gives,
// which is also 4 in the powerup table.
constexpr int MINES_PER_POWERUP = 4;

// The helix cannon's line of bolts turns by a sixteenth with every volley.
struct helix_step {
    // Offsets of neighbouring bolts along the ship's right and up axes, in fix units: 4096 is a
    // sixteenth of F1_0.
    fix right, up;
};
// Eight steps cover only half a turn. The bolts lie evenly on both sides of the centre, so the
// other half would repeat the same lines.
constexpr std::array<helix_step, 8> HELIX_STEPS{{{4096, 0},
                                                 {3855, 1560},
                                                 {2978, 2978},
                                                 {1560, 3855},
                                                 {0, 4096},
                                                 {-1560, 3855},
                                                 {-2978, 2978},
                                                 {-3855, 1560}}};
constexpr int HELIX_FLAGS_SHIFT = 2;
// Masking works as a modulo only while the number of steps is a power of two.
constexpr int HELIX_STEP_MASK = HELIX_STEPS.size() - 1;

bool Spreadfire_toggle;
int Helix_orientation;

void fire_helix(object& ship, int flags) {
    // The shift binds tighter than the mask. Flags of 13 give 13 >> 2 = 3, which is the step
    // {1560, 3855}.
    const helix_step step = HELIX_STEPS[flags >> HELIX_FLAGS_SHIFT & HELIX_STEP_MASK];
    for (const int place : {0, 1, -1, 2, -2})
        Laser_fire_from_gun(
            ship, {WEAPON_HELIX, CENTRE_GUN, place == 0, place * step.right, place * step.up});
}

// Call this once per volley, since it advances the state it reads. The spreadfire toggle hands out
// its old value and then flips, so sideways volleys alternate with the others. The helix counter
// is raised first: going from 8 to 9 gives step 1 and flag bits of 4. Neither moves while another
// weapon is selected.
int next_volley_flags() {
    int flags = local_player().has(PLAYER_FLAGS_QUAD_LASERS) ? VOLLEY_QUAD : 0;
    if (Primary_weapon == SPREADFIRE_INDEX && std::exchange(Spreadfire_toggle, !Spreadfire_toggle))
        flags |= VOLLEY_SPREAD_SIDEWAYS;
    if (Primary_weapon == HELIX_INDEX)
        flags |= (++Helix_orientation & HELIX_STEP_MASK) << HELIX_FLAGS_SHIFT;
    return flags;
}

// Only sustained fire catches up on the shots that fell between two frames.
void forget_shots_missed_in_pause() {
    // After a gap of more than two frames the next shot is due now. Otherwise the loop in
    // player_fire_primary would fire a volley for each wait that passed with the trigger released.
    // The second test catches a clock that has gone backwards.
    if (Primary_fire_last_clock + 2 * FrameTime < Game_clock ||
        Game_clock < Primary_fire_last_clock)
        Next_primary_fire_time = Game_clock;
    Primary_fire_last_clock = Game_clock;
}

// The subtraction is done in int, so 3 rounds less 5 ends at 0 instead of wrapping round in the
// unsigned counter.
void spend_rounds(int rounds) {
    uint16_t& left = local_player().primary_ammo[VULCAN_INDEX];
    if (primary_ammo_slot(Primary_weapon) == VULCAN_INDEX)
        left = static_cast<uint16_t>(std::max(0, left - rounds));
}

// True for every mine that uses up a whole powerup's worth.
bool count_laid_mine(int& laid) {
    laid = (laid + 1) % MINES_PER_POWERUP;
    return laid == 0;
}

// For the two mine types this also counts the mine, so it must run exactly once per launch.
// Concussion missiles never return a powerup; the remaining missiles return one per shot.
bool shot_returns_powerup(int index) {
    if (index == PROXIMITY_INDEX)
        return count_laid_mine(Proximity_drop_count);
    if (index == SMART_MINE_INDEX)
        return count_laid_mine(Smart_mine_drop_count);
    return index != CONCUSSION_INDEX;
}

}  // namespace

void fire_super_volley(object& ship, int primary_index, int flags, int shot_count) {
    switch (primary_index) {
    case SUPER_LASER_INDEX:
        fire_bolts(ship, WEAPON_LASER_4, flags);
        break;
    case GAUSS_INDEX:
        fire_bullets(ship, WEAPON_GAUSS, shot_count, GAUSS_ACCURACY);
        break;
    case HELIX_INDEX:
        fire_helix(ship, flags);
        break;
    case PHOENIX_INDEX:
        fire_pairs(ship, WEAPON_PHOENIX, shot_count);
        break;
    case OMEGA_INDEX:
        Laser_fire_from_gun(ship, {WEAPON_OMEGA, RIGHT_GUN, true});
        break;
    }
}

// Returns the shots fired, and can fire several volleys in one frame. With a wait of 0.1, a shot
// due at 10.0 and the clock at 10.25, volleys go out for 10.0, 10.1 and 10.2, and the next is due
// at 10.3.
int player_fire_primary() {
    if (Player_is_dead)
        return 0;
    player& pilot = local_player();
    const int weapon_type = Primary_weapon_types[Primary_weapon];
    const weapon_info& info = Weapon_info[weapon_type];

    // The omega cannon pays while it recharges.
    const fix cost =
        Primary_weapon == OMEGA_INDEX ? 0 : difficulty_scaled_energy(info.energy_usage);
    const int rounds = static_cast<int8_t>(info.ammo_usage);
    const bool has_rounds = pilot.primary_ammo[primary_ammo_slot(Primary_weapon)] >= rounds;
    // Energy is read afresh on each call because the loop drains it; the cost and has_rounds keep
    // their values from entry.
    const auto can_fire = [&] { return has_rounds && pilot.energy >= cost; };

    forget_shots_missed_in_pause();
    // A switch here moves the next fire time a second ahead, so the loop below doesn't run with
    // the old weapon's type and cost.
    if (!can_fire())
        weapon_autoselect(CLASS_PRIMARY);

    int shots = 0;
    while (Next_primary_fire_time <= Game_clock) {
        if (!can_fire()) {
            weapon_autoselect(CLASS_PRIMARY);
            Next_primary_fire_time = Game_clock;
            break;
        }
        const fix wait = weapon_fire_wait(weapon_type);
        Next_primary_fire_time += wait;
        shots += Laser_fire_primary_by_index(pilot.objnum, Primary_weapon, pilot.laser_level,
                                             next_volley_flags(), 1);
        pilot.energy = std::max(0, pilot.energy - cost * shots / std::max<int>(1, info.fire_count));
        spend_rounds(rounds);
        weapon_autoselect(CLASS_PRIMARY);
        // Without a positive wait the due time would never pass the clock and the loop would not
        // end.
        if (wait <= 0)
            break;
    }
    Primary_fire_count = 0;
    return shots;
}

void player_fire_secondary(bool autoselect_after) {
    const int index = Secondary_weapon;
    const int weapon_type = Secondary_weapon_types[index];
    // While a guided missile is in flight the trigger lets go of it instead of launching another,
    // and no ammunition is spent.
    if (guided_missile_of(Player_num)) {
        guided_missile_forget(Player_num);
        Next_secondary_fire_time = Game_clock + Weapon_info[weapon_type].fire_wait;
        return;
    }

    uint16_t& left = local_player().secondary_ammo[index];
    if (Player_is_dead || left == 0)
        return;
    // The test for zero above keeps this unsigned count from wrapping.
    --left;
    Next_secondary_fire_time = Game_clock + weapon_fire_wait(weapon_type);

    const int gun = Secondary_weapon_guns[index];
    // Weapons that start from the left launcher alternate between it and the next gun number.
    // Others leave the toggle alone.
    const int launcher = gun == LEFT_LAUNCHER ? Missile_gun_toggle++ & 1 : 0;
    Laser_fire_from_gun(*ConsoleObject, {weapon_type, gun + launcher, true});
    if (shot_returns_powerup(index))
        net_respawn_powerup(Secondary_weapon_powerups[index]);
    if (index == MEGA_INDEX || index == EARTHSHAKER_INDEX)
        ship_recoil(*ConsoleObject);
    net_fire_announce(NET_WEAPON_FIRST_SECONDARY + index, 0, launcher, 1);
    if (autoselect_after)
        weapon_autoselect(CLASS_SECONDARY);
}
