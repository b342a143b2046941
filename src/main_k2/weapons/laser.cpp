// The second game's weapons in flight, and its own steps of their launch.
#include "weapons/laser.h"

#include <algorithm>
#include <utility>

#include "demo/record.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "misc/rand.h"
#include "multi/senders.h"
#include "weapons/explosion.h"
#include "weapons/firing.h"
#include "weapons/flight.h"
#include "weapons/homing.h"
#include "weapons/launch.h"
#include "weapons/targets.h"
#include "weapons/weapons_rules.h"

namespace {

constexpr int BOUNCES_ALWAYS = 1;
constexpr int BOUNCES_TWICE = 2;
constexpr int NO_SPEED_VARIANCE = 128;
constexpr fix QUAD_LASER_MULTIPLIER = 0.75_fix;
constexpr fix MAX_FUSION_CHARGE = 4.0_fix;
constexpr fix NET_OMEGA_BLOB_LIFE = F1_0 / 6;  // bridges the time between two packets
constexpr fix SIBLING_MINE_GRACE = 0.5_fix;

fix fusion_multiplier(fix charge) {
    // A charge of 2.0 gives a multiplier of 2.0 and one of 4.0 gives 3.0; anything above that
    // gives 4.0. A negative charge counts as none and gives 1.0.
    return charge > MAX_FUSION_CHARGE ? MAX_FUSION_CHARGE : F1_0 + std::max(charge, 0) / 2;
}

void start_guiding(object& missile, int player_num) {
    // The pointer and the signature must be set together, because guided_missile_of compares them
    // to notice that the slot has gone to another object.
    Guided_missile_objects[player_num] = &missile;
    Guided_missile_signatures[player_num] = missile.signature;
}

bool is_being_guided(const object& weapon) {
    for (int player_num = 0; player_num < MAX_PLAYERS; ++player_num) {
        // Going through guided_missile_of keeps a stale entry from matching a new object in the
        // same slot. The missiles of all players count, not only the local one's.
        if (guided_missile_of(player_num) == &weapon)
            return true;
    }
    return false;
}

bool is_worth_watching(int weapon_type) {
    constexpr int MISSILES[] = {WEAPON_CONCUSSION, WEAPON_HOMING,  WEAPON_SMART,      WEAPON_MEGA,
                                WEAPON_FLASH,      WEAPON_MERCURY, WEAPON_EARTHSHAKER};
    return std::ranges::count(MISSILES, weapon_type) != 0;
}

bool is_homing_now(const object& weapon) {
    // While a player steers a missile it must not seek targets too. Once he lets go, it homes like
    // any other weapon of its kind.
    return weapon_is_homing(weapon) && !is_being_guided(weapon);
}

void home_in(object& weapon) {
    if (weapon_is_smart_child(weapon.id))
        weapon.mtype.phys_info.flags &= ~PF_BOUNCE;
    homing_forget_lost_target(weapon);
    const auto [target, dot] = homing_track_target(weapon.ctype.laser_info.track_goal, weapon);
    if (target < 0)
        return;

    weapon_steer_at(weapon, Objects[target]);
    // Flying straight at the target costs nothing extra. At a dot of 0.9375 the loss is 0.0625 *
    // 32 = 2 seconds of life for each second of flight. The absolute value keeps a dot that
    // rounding left just above 1 from adding life.
    weapon.lifeleft -= fix_mul(std::abs(F1_0 - dot) * 32, FrameTime);  // turning burns fuel
}

bool is_any_mine(const object& weapon) {
    return weapon_is_ship_mine(weapon.id) || weapon.id == WEAPON_PLACED_MINE ||
           weapon.id == WEAPON_ROBOT_SMART_MINE;
}

}  // namespace

// Weapons that can come back to their shooter spare him only at first.
bool weapon_spares_parent(const object& weapon, bool /*parent_moves*/) {
    if (weapon.id == WEAPON_PHOENIX)
        return weapon_is_no_older_than(weapon, 0.25_fix);
    if (weapon.id == WEAPON_GUIDED)
        return weapon_is_no_older_than(weapon, 2.0_fix);
    // Weapons other than the phoenix, the guided missile and the ship mines never hit their
    // shooter.
    return !weapon_is_ship_mine(weapon.id) || weapon_is_no_older_than(weapon, 4.0_fix);
}

// Shots pass through each other, but mines can be shot.
bool weapons_pass_each_other(const object& a, const object& b) {
    if (a.ctype.laser_info.parent_signature != b.ctype.laser_info.parent_signature)
        return !is_any_mine(a) && !is_any_mine(b);
    if (!weapon_is_ship_mine(a.id) && !weapon_is_ship_mine(b.id))
        return true;
    // With one shooter and at least one mine, both must be younger than half a second to pass.
    // That lets mines dropped together drift apart, while an older one can still be hit.
    return weapon_is_no_older_than(a, SIBLING_MINE_GRACE) &&
           weapon_is_no_older_than(b, SIBLING_MINE_GRACE);
}

int weapon_bounce_flags(const weapon_info& info) {
    // The cheat gives every weapon both flags, whatever its own table entry says.
    if (info.bounce == BOUNCES_TWICE || Bouncing_weapons_cheat)
        return PF_BOUNCE | PF_BOUNCES_TWICE;
    return info.bounce == BOUNCES_ALWAYS ? PF_BOUNCE : 0;
}

fix weapon_varied_speed(const weapon_info& info, fix speed) {
    if (info.speedvar == NO_SPEED_VARIANCE)
        return speed;
    // The variance only ever slows a weapon. With a speedvar of 64 the shift cancels the factor,
    // so a random 16384, a quarter of F1_0, leaves three quarters of the speed.
    return fix_mul(speed, F1_0 - (rand_next() * info.speedvar >> 6));
}

void weapon_apply_ship_upgrades(object& weapon, const object& ship) {
    if (weapon.id == WEAPON_FUSION) {
        weapon.ctype.laser_info.multiplier = fusion_multiplier(Fusion_charge_level);
    } else if (weapon.id <= WEAPON_LAST_QUAD_LASER &&
               Players[ship.id].has(PLAYER_FLAGS_QUAD_LASERS)) {
        // This replaces the multiplier for each shot of the quad laser, so four shots do three
        // times the damage of one.
        weapon.ctype.laser_info.multiplier = QUAD_LASER_MULTIPLIER;
    } else if (weapon.id == WEAPON_GUIDED && object_number(ship) == local_player().objnum) {
        // Only the local player's missile is registered here; those of other players are
        // registered in missile_note_launch.
        start_guiding(weapon, Player_num);
        newdemo_write_guided_start();
    }
}

void missile_note_launch(object& weapon, const object& ship) {
    // The exchange stands first so that any launch uses up the pending mark. Otherwise a mark left
    // by one launch could turn a later missile into a guided one.
    if (std::exchange(Remote_guided_pending, false) && weapon.id == WEAPON_GUIDED)
        start_guiding(weapon, ship.id);
    else if (!Missile_view_object && object_number(ship) == local_player().objnum &&
             is_worth_watching(weapon.id))
        missile_view_follow(&weapon);
}

void guided_missile_forget(int player_num) {
    // The slot is emptied for any player, but the view, the message and the demo record concern
    // only the local player's missile.
    object* missile = std::exchange(Guided_missile_objects[player_num], nullptr);
    if (!missile || player_num != Player_num)
        return;
    missile_view_follow(missile);
    if (game_is(GM_MULTI))
        multi_send_guided_missile(object_number(*missile), true);
    newdemo_write_guided_end();
}

void Laser_weapon_frame(object& weapon) {
    // An omega blob is drawn once, and then only hits.
    if (weapon.lifeleft == FIXED_LIFE) {
        weapon.render_type = RT_NONE;
        // A life of 0 does not count as expired in the test below, so the blob still goes through
        // this frame and can hit.
        weapon.lifeleft = game_is(GM_MULTI) ? NET_OMEGA_BLOB_LIFE : 0;
    }
    if (weapon.lifeleft < 0) {
        weapon_expire(weapon);
        return;
    }
    if (weapon_delete_if_stalled(weapon))
        return;
    weapon_keep_full_speed(weapon);
    if (is_homing_now(weapon))
        home_in(weapon);
    // The limit comes after the homing, so that it also covers the speed that steering has
    // changed.
    weapon_limit_speed(weapon);
}
