// The local player pulls a trigger, and what it costs.
#include <algorithm>
#include <utility>

#include "flow/clock.h"
#include "flow/player.h"
#include "multi/handlers.h"
#include "weapons/drops.h"
#include "weapons/firing.h"
#include "weapons/launch.h"
#include "weapons/selection.h"
#include "weapons/weapons_rules.h"
#include "world/player_death.h"

namespace {

constexpr int BOMBS_PER_POWERUP = 4;
constexpr fix SHORTEST_FIRE_WAIT = F1_0 / 256;  // a table that asks for less would stall the frame

bool Spreadfire_toggle;
// Bombs dropped since the last powerup was put back, from 0 to 3.
int Proximity_drop_count;

// Call this once for each volley: with the spreadfire cannon selected, asking also flips the
// toggle, so volleys alternate between sideways and not.
int next_volley_flags() {
    const bool sideways =
        Primary_weapon == SPREADFIRE_INDEX && std::exchange(Spreadfire_toggle, !Spreadfire_toggle);
    return (sideways ? VOLLEY_SPREAD_SIDEWAYS : 0) |
           (local_player().has(PLAYER_FLAGS_QUAD_LASERS) ? VOLLEY_QUAD : 0);
}

// The lowest bit of `turn` chooses between the two launchers.
void launch_secondary(object& ship, int index, int turn) {
    // Only a weapon whose gun is LEFT_LAUNCHER takes turns: an even turn uses that gun, an odd one
    // the next. The others ignore the turn.
    const int gun = Secondary_weapon_guns[index];
    Laser_fire_from_gun(
        ship, {Secondary_weapon_types[index], gun == LEFT_LAUNCHER ? gun + (turn & 1) : gun, true});
}

}  // namespace

int player_fire_primary() {
    Primary_fire_count = 0;
    if (Player_is_dead)
        return 0;
    player& pilot = local_player();
    const int weapon_type = Primary_weapon_types[Primary_weapon];
    const weapon_info& info = Weapon_info[weapon_type];
    const fix cost = difficulty_scaled_energy(info.energy_usage);

    // Only sustained fire catches up on the shots that fell between two frames.
    if (std::exchange(Primary_fire_last_clock, Game_clock) + 2 * FrameTime < Game_clock)
        Next_primary_fire_time = Game_clock;

    int shots = 0;
    // Each pass is one volley that has come due, so a slow frame can fire several. With a wait of
    // 0.1 and the next shot due 0.25 ago, three go: those due 0.25, 0.15 and 0.05 ago.
    while (Next_primary_fire_time <= Game_clock) {
        uint16_t& rounds = pilot.primary_ammo[Primary_weapon];
        if (pilot.energy < cost && !(Primary_weapon == VULCAN_INDEX && rounds >= info.ammo_usage))
            break;
        Next_primary_fire_time += std::max(weapon_fire_wait(weapon_type), SHORTEST_FIRE_WAIT);
        shots += Laser_fire_primary_by_index(pilot.objnum, Primary_weapon, pilot.laser_level,
                                             next_volley_flags(), 1);
        pilot.energy = std::max(0, pilot.energy - cost * shots / std::max<int>(1, info.fire_count));
        // Held at zero before it goes back to 16 bits, where 1 round less 2 would wrap round to
        // 65535.
        rounds = static_cast<uint16_t>(std::max(0, rounds - info.ammo_usage));
        // This may select another weapon. Its rearm wait then moves the next shot past the clock
        // and ends the loop, so the type and cost worked out above are not used for the new
        // weapon.
        weapon_autoselect(CLASS_PRIMARY);
    }
    return shots;
}

// The wait between shots is set here but not tested; the caller has to keep to it.
void player_fire_secondary() {
    const int index = Secondary_weapon;
    uint16_t& left = local_player().secondary_ammo[index];
    if (Player_is_dead || left == 0)
        return;
    --left;
    Next_secondary_fire_time = Game_clock + weapon_fire_wait(Secondary_weapon_types[index]);

    if (index == PROXIMITY_INDEX) {
        // The count runs 1, 2, 3, 0, so every fourth bomb puts back one powerup, which holds four.
        Proximity_drop_count = (Proximity_drop_count + 1) % BOMBS_PER_POWERUP;
        if (Proximity_drop_count == 0)
            net_respawn_powerup(POW_PROXIMITY);
    }
    launch_secondary(*ConsoleObject, index, index <= HOMING_INDEX ? Missile_gun_toggle++ : 0);
    // Bombs were counted above, and concussion missiles are not put back.
    if (index != CONCUSSION_INDEX && index != PROXIMITY_INDEX)
        net_respawn_powerup(Secondary_weapon_powerups[index]);
    if (index == MEGA_INDEX)
        ship_recoil(*ConsoleObject);
    // The launch has already moved the toggle on, so one less is the turn this missile used, and
    // peers fire it from the same launcher.
    net_fire_announce(NET_WEAPON_FIRST_SECONDARY + index, 0, Missile_gun_toggle - 1, 1);
    // This comes last because it may change the selected weapon.
    weapon_autoselect(CLASS_SECONDARY);
}

// Fires a peer's missile, bomb or flare again here. Any other number is ignored.
void player_fire_remote_secondary(int player_num, int net_weapon, int flags) {
    object& ship = Objects[Players[player_num].objnum];
    // Number 8 gives index 2; anything below 6 turns negative and fails the range test.
    const int index = net_weapon - NET_WEAPON_FIRST_SECONDARY;
    if (net_weapon == NET_WEAPON_FLARE)
        Laser_fire_from_gun(ship, {WEAPON_FLARE, CENTRE_GUN, true});
    else if (index >= 0 && index < MAX_SECONDARY_WEAPONS)
        launch_secondary(ship, index, flags);
}
