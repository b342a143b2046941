// The first game's weapons in flight, and its own steps of their launch.
#include "weapons/laser.h"

#include <algorithm>
#include <cstdlib>

#include "flow/clock.h"
#include "flow/game.h"
#include "weapons/firing.h"
#include "weapons/flight.h"
#include "weapons/homing.h"
#include "weapons/launch.h"
#include "weapons/targets.h"
#include "weapons/weapons_rules.h"

namespace {

constexpr fix MAX_FUSION_CHARGE = 4.0_fix;
constexpr fix MAX_NET_FUSION_CHARGE = 2.0_fix;
constexpr fix OWN_BOMB_GRACE = 2.0_fix;

// How far off course a weapon may be, as 1 - cosine, before turning costs it fuel; and the most
// that counts.
constexpr fix FREE_COURSE_ERROR = 0.125_fix;
constexpr fix MAX_COURSE_ERROR = 0.25_fix;

fix fusion_multiplier(fix charge) {
    if (charge <= 0)
        return F1_0;
    const fix cap = game_is(GM_MULTI) ? MAX_NET_FUSION_CHARGE : MAX_FUSION_CHARGE;
    const fix multiplier = charge <= cap ? F1_0 + charge / 2 : cap;
    return game_is(GM_MULTI) ? multiplier / 2 : multiplier;
}

void home_in(object& weapon) {
    phys_info& motion = weapon.mtype.phys_info;
    if (weapon_is_smart_child(weapon.id))
        motion.flags &= ~PF_BOUNCE;
    homing_forget_lost_target(weapon);
    const int target = homing_track_target(weapon.ctype.laser_info.track_goal, weapon);
    if (target < 0)
        return;

    const vm_vector to_target = vm_vec_direction_quick(Objects[target].pos, weapon.pos).unit;
    const fix error =
        std::abs(F1_0 - vm_vec_dot(vm_vec_copy_normalize_quick(motion.velocity), to_target));
    weapon_steer_at(weapon, Objects[target]);
    if (error > FREE_COURSE_ERROR)
        weapon.lifeleft -= fix_mul(std::min(error, MAX_COURSE_ERROR) * 16, FrameTime);
}

}  // namespace

int weapon_bounce_flags(const weapon_info& info) {
    return info.bounce != 0 ? PF_BOUNCE : 0;
}

void weapon_apply_ship_upgrades(object& weapon, const object&) {
    if (weapon.id == WEAPON_FUSION)
        weapon.ctype.laser_info.multiplier = fusion_multiplier(Fusion_charge_level);
}

void Laser_weapon_frame(object& weapon) {
    if (weapon.lifeleft < 0) {
        weapon_expire(weapon);
        return;
    }
    if (weapon_delete_if_stalled(weapon))
        return;
    weapon_keep_full_speed(weapon);
    if (weapon_is_homing(weapon))
        home_in(weapon);
    if (Weapon_info[weapon.id].thrust != 0)
        weapon_limit_speed(weapon);
}

// A ship can fly into its own bomb, but the bomb never drifts into the ship.
bool weapon_spares_parent(const object& weapon, bool parent_moves) {
    return !parent_moves || weapon.id != WEAPON_PROXIMITY ||
           weapon_is_no_older_than(weapon, OWN_BOMB_GRACE);
}

// Bombs can be shot; shots of one parent pass through each other.
bool weapons_pass_each_other(const object& a, const object& b) {
    return a.id != WEAPON_PROXIMITY && b.id != WEAPON_PROXIMITY &&
           a.ctype.laser_info.parent_signature == b.ctype.laser_info.parent_signature;
}
