// The controls of flares, missiles and bombs.

#include <algorithm>

#include "data/ids.h"
#include "data/tables.h"
#include "flow/clock.h"
#include "flow/controls.h"
#include "flow/game.h"
#include "flow/keys.h"
#include "flow/player.h"
#include "weapons/firing.h"
#include "weapons/selection.h"
#include "world/object.h"

namespace {

constexpr fix FLARE_DELAY = 0.25_fix;
constexpr fix FLARE_DELAY_LOW_ENERGY = 2.0_fix;

// A time further ahead than the longest delay was set before the clock wrapped.
bool flare_is_reloading() {
    return Game_clock < Next_flare_fire_time &&
           Next_flare_fire_time < Game_clock + FLARE_DELAY_LOW_ENERGY;
}

// The selection moves on only when it was the bombs themselves that ran out.
void drop_bomb() {
    const int selected = Secondary_weapon;
    const int bomb = bomb_type_select();
    Secondary_weapon = bomb;
    player_fire_secondary(bomb == selected);
    if (bomb != selected)
        Secondary_weapon = selected;
}

void repeat(int times, void (*action)()) {
    for (int i = 0; i < times; i++)
        action();
}

}  // namespace

bool flare_ready() {
    if (flare_is_reloading())
        return false;
    const bool low_energy = local_player().energy < Weapon_info[WEAPON_FLARE].energy_usage;
    Next_flare_fire_time = Game_clock + (low_energy ? FLARE_DELAY_LOW_ENERGY : FLARE_DELAY);
    return true;
}

int bomb_type_select() {
    if (game_is(GM_HOARD))
        return SMART_MINE_INDEX;  // the orbs are counted in the proximity bombs' place

    bool& smart = Secondary_super_choice[PROXIMITY_INDEX];
    const auto kind = [](bool is_smart) { return is_smart ? SMART_MINE_INDEX : PROXIMITY_INDEX; };
    const auto& ammo = local_player().secondary_ammo;
    if (ammo[kind(smart)] == 0 && ammo[kind(!smart)] != 0)
        smart = !smart;
    return kind(smart);
}

void game_fire_weapons() {
    if (Controls.flare_presses != 0 && flare_ready())
        Laser_fire_flare(*ConsoleObject);

    secondary_fire_accumulate();
    if (Secondary_fire_count != 0) {
        player_fire_secondary(true);
        Secondary_fire_count = std::max(Secondary_fire_count - 1, 0);
    }

    repeat(Controls.cycle_primary_presses, weapon_cycle_primary);
    repeat(Controls.cycle_secondary_presses, weapon_cycle_secondary);
    repeat(Controls.headlight_presses, headlight_toggle);
    repeat(Controls.bomb_presses, drop_bomb);
}
