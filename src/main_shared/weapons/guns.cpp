// Shots and volleys from a ship's guns, the local one's or a peer's.
#include <utility>

#include "data/ids.h"
#include "flow/cheats.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "robots/ai.h"
#include "weapons/firing.h"
#include "weapons/laser.h"
#include "weapons/launch.h"
#include "weapons/scatter.h"
#include "weapons/selection.h"
#include "weapons/weapons_rules.h"
#include "world/fvi.h"
#include "world/physics.h"

namespace {

constexpr fix GUN_CAST_RADIUS = 0x10;
constexpr fix MAX_GUN_DISTANCE = 5.0_fix;
constexpr fix MAX_START_OFFSET = 2.0_fix;
constexpr fix RAPID_FIRE_WAIT = 0.04_fix;
constexpr fix RECOIL_FORCE = 128.0_fix;
constexpr fix SPREADFIRE_SPREAD = F1_0 / 16;
// A fix has 16 fraction bits, so a charge of 1.0 becomes 16. Charges below 8.0 fit the signed
// byte.
constexpr int FUSION_CHARGE_SHIFT = 12;  // from a fix to the flags byte

vm_vector firing_point(const object& ship, const gun_shot& shot) {
    // Gun points are stored in the ship's own axes; the transposed orientation turns them into
    // world axes.
    const vm_vector gun =
        vm_vec_rotate(Player_ship.gun_points[shot.gun], vm_matrix_copy_transpose(ship.orient));
    // A delayed shot starts behind its gun: at speed 100 and a delay of 1/50 s it starts 2 units
    // back.
    const fix lag = fix_mul(shot.delay, Weapon_info[shot.weapon_type].speed[Difficulty_level]);
    return vm_vec_scale_add(ship.pos + gun, ship.orient.fvec, -lag);
}

// -1 when the point lies behind a wall.
int firing_segment(const object& ship, const vm_vector& point) {
    // The cast runs from the ship's centre to the firing point and finds the segment that the new
    // object must be placed in. Only a wall or too great a distance prevents the shot; an object
    // in the way does not.
    const int flags = FVI_OBJECTS | (GUN_CAST_SKIPS_POWERUPS ? FVI_SKIP_POWERUPS : 0);
    const fvi_info to_gun = fvi_cast({.p0 = ship.pos,
                                      .p1 = point,
                                      .startseg = ship.segnum,
                                      .rad = GUN_CAST_RADIUS,
                                      .thisobjnum = object_number(ship),
                                      .flags = flags});
    if (to_gun.hit_type == HIT_WALL || vm_vec_dist(point, ship.pos) > MAX_GUN_DISTANCE)
        return -1;
    return to_gun.hit_seg;
}

// A peer's missile goes for what it went for on his machine.
int first_target(const object& weapon, const object& ship, const vm_vector& point) {
    // The peer's target may have gone by the time the shot is repeated here, and then the missile
    // starts without one.
    if (&ship != ConsoleObject)
        return object_exists(Remote_track_goal) ? Remote_track_goal : -1;
    // Stored before the volley is announced, because net_fire_announce carries this field over
    // into the pending shot.
    Net_fire_pending.track_goal = homing_find_target(point, weapon);
    return Net_fire_pending.track_goal;
}

// Applies what Laser_create_new is not told about: the silent and harmless marks and the first
// target. It needs a weapon object that still exists.
void finish_launch(object& weapon, const object& ship, const gun_shot& shot,
                   const vm_vector& point) {
    if constexpr (HAS_GUIDED_MISSILES)
        missile_note_launch(weapon, ship);
    if (!shot.make_sound)
        weapon.flags |= OF_NO_HIT_SOUND;
    if (shot.harmless)
        weapon.flags |= OF_NO_DAMAGE;
    if (&ship == ConsoleObject && (ROBOTS_DODGE_MINES || !weapon_is_ship_mine(weapon.id)))
        Last_fired_weapon = object_number(weapon);
    if (Weapon_info[weapon.id].homing_flag)
        weapon.ctype.laser_info.track_goal =
            static_cast<int16_t>(first_target(weapon, ship, point));
}

void fire_spread(object& ship, int flags) {
    // One of the two offsets is 1/16 and the other 0, so the three bolts lie in a row, either
    // level or upright. The outer two are silent and the centre one sounds for all.
    const fix right = flags & VOLLEY_SPREAD_SIDEWAYS ? SPREADFIRE_SPREAD : 0;
    const fix up = SPREADFIRE_SPREAD - right;
    Laser_fire_from_gun(ship, {WEAPON_SPREADFIRE_BOLT, CENTRE_GUN, false, right, up});
    Laser_fire_from_gun(ship, {WEAPON_SPREADFIRE_BOLT, CENTRE_GUN, false, -right, -up});
    Laser_fire_from_gun(ship, {WEAPON_SPREADFIRE_BOLT, CENTRE_GUN, true});
}

// Gives the charge that it spent, as the volley's flags.
int fire_fusion(object& ship) {
    Laser_fire_from_gun(ship, {WEAPON_FUSION, LEFT_GUN, true});
    Laser_fire_from_gun(ship, {WEAPON_FUSION, RIGHT_GUN, true});
    ship_recoil(ship);
    // The charge is cleared only after both bolts are made, so it is still readable while they are
    // launched. The shifted value goes back to the caller, since the global is 0 from here on.
    return static_cast<int8_t>(std::exchange(Fusion_charge_level, 0) >> FUSION_CHARGE_SHIFT);
}

// The level matters only for lasers, where it picks the weapon type; for other guns it is ignored.
bool volley_exists(int primary_index, int level) {
    if (primary_index == LASER_INDEX)
        return level >= 0 && level <= TOP_LASER_LEVEL;
    return primary_index > LASER_INDEX && primary_index < MAX_PRIMARY_WEAPONS;
}

}  // namespace

// The common path of the ship volleys: find the gun, check that it is not behind a wall, create
// the object, then finish it. shot.gun indexes the gun points unchecked, so it must be a valid
// gun.
void Laser_fire_from_gun(object& ship, const gun_shot& shot) {
    if constexpr (ROBOTS_HEAR_SHOTS)
        ai_add_awareness_event(ship, AIE_PLAYER_NOISE);
    const vm_vector point = firing_point(ship, shot);
    const int segnum = firing_segment(ship, point);
    if (segnum < 0)
        return;

    // The sum is not normalised again. With a spread of 1/16 its length is about 1.002, so such a
    // bolt flies very slightly faster.
    vm_vector direction = ship.orient.fvec;
    vm_vec_scale_add_to(direction, ship.orient.rvec, shot.spread_right);
    vm_vec_scale_add_to(direction, ship.orient.uvec, shot.spread_up);
    const int objnum = Laser_create_new(direction, point, segnum, object_number(ship),
                                        shot.weapon_type, shot.make_sound);
    if constexpr (HAS_OMEGA_CANNON) {
        // Such a weapon may already be gone when Laser_create_new returns, so its number must not
        // be used below.
        if (!weapon_outlives_launch(shot.weapon_type))
            return;
    }
    if (objnum >= 0)
        finish_launch(Objects[objnum], ship, shot, point);
}

void Laser_fire_from_gun_plain(object& ship, int weapon_type, int gun, bool make_sound,
                               bool harmless) {
    // An unknown gun number fires nothing, since it would index past the ship's gun points.
    if (gun >= 0 && gun < MAX_GUNS)
        Laser_fire_from_gun(ship, {.weapon_type = weapon_type,
                                   .gun = gun,
                                   .make_sound = make_sound,
                                   .harmless = harmless});
}

void fire_bolts(object& ship, int weapon_type, int flags) {
    // The gun numbers run on from LEFT_GUN, so the loop covers 0 and 1, or 0 to 3 with quad
    // lasers. Only the first bolt makes a sound.
    const int last_gun = flags & VOLLEY_QUAD ? RIGHT_QUAD_GUN : RIGHT_GUN;
    for (int gun = LEFT_GUN; gun <= last_gun; ++gun)
        Laser_fire_from_gun(ship, {weapon_type, gun, gun == LEFT_GUN});
}

void fire_bullets(object& ship, int weapon_type, int shot_count, int accuracy) {
    constexpr int MOST_BULLETS = 3;
    // Each call draws a new offset of up to about RAND_NEXT_MAX / 16 to either side; an accuracy
    // of 2 halves that. It divides, so accuracy must not be 0.
    const auto stray = [=] { return (rand_next() / 8 - RAND_NEXT_MAX / 16) / accuracy; };
    int bullet = 0;
    // At least one bullet leaves even for a count of 0, and a count of 5 still gives 3.
    do {
        Laser_fire_from_gun(ship, {weapon_type, CENTRE_GUN, bullet == 0, stray(), stray()});
    } while (++bullet < shot_count && bullet < MOST_BULLETS);
}

void fire_pairs(object& ship, int weapon_type, int shot_count) {
    fire_bolts(ship, weapon_type, 0);
    if (shot_count <= 1)
        return;
    // The second pair starts half a frame's flight behind the first, as if fired between two
    // frames, so the bolts do not lie on top of each other.
    for (const int gun : {LEFT_GUN, RIGHT_GUN})
        Laser_fire_from_gun(ship, {.weapon_type = weapon_type,
                                   .gun = gun,
                                   .make_sound = gun == LEFT_GUN,
                                   .delay = FrameTime / 2});
}

void ship_recoil(object& ship) {
    const vm_vector force = vm_vec_copy_scale(ship.orient.fvec, -RECOIL_FORCE);
    physics_push(ship, force);
    // The spin is a sixteenth of the push, 8.0, plus a random part, so the ship's nose is not
    // kicked the same way each time.
    physics_push_rotation(ship, vm_vec_copy_scale(force, F1_0 / 16) + draw_vector(rand_centred));
}

// Level 0 gives 2 * 0.25 = 0.5 and level 1 gives 0.75; from level 2 on the full cost applies.
fix difficulty_scaled_energy(fix energy) {
    return Difficulty_level < 2 ? fix_mul(energy, (Difficulty_level + 2) * 0.25_fix) : energy;
}

fix weapon_fire_wait(int weapon_type) {
    return Rapid_fire_cheat ? RAPID_FIRE_WAIT : Weapon_info[weapon_type].fire_wait;
}

void net_fire_announce(int weapon, int level, int flags, int shot_count) {
    // There is one slot, so a later announcement replaces a shot still waiting. The target is kept
    // because first_target has already put it there.
    if (game_is(GM_MULTI))
        Net_fire_pending = {shot_count, weapon, level, flags, Net_fire_pending.track_goal};
}

// Fires a volley for the local ship or repeats a peer's. An unknown weapon or laser level gives 0
// and changes nothing; otherwise the result is the count passed in, even if a wall stopped some
// shots.
int Laser_fire_primary_by_index(int shooter_objnum, int primary_index, int level, int flags,
                                int shot_count) {
    if (!volley_exists(primary_index, level))
        return 0;
    // Drawn once before the volley, so its bolts share one offset, from 0 to just under 2.0.
    if (EVERY_VOLLEY_DRAWS_START_OFFSET || primary_index == LASER_INDEX)
        Laser_start_offset =
            rand_next() % START_OFFSET_STEPS * MAX_START_OFFSET / START_OFFSET_STEPS;

    object& ship = Objects[shooter_objnum];
    switch (primary_index) {
    case LASER_INDEX:
        fire_bolts(ship, laser_weapon_type(level), flags);
        break;
    case VULCAN_INDEX:
        fire_bullets(ship, WEAPON_VULCAN, shot_count, 1);
        break;
    case SPREADFIRE_INDEX:
        fire_spread(ship, flags);
        break;
    case PLASMA_INDEX:
        fire_pairs(ship, WEAPON_PLASMA, shot_count);
        break;
    case FUSION_INDEX:
        // The spent charge replaces the flags, so the announcement below tells the peers how
        // strong the volley was.
        flags = fire_fusion(ship);
        break;
    default:
        if constexpr (MAX_PRIMARY_WEAPONS > FUSION_INDEX + 1)
            fire_super_volley(ship, primary_index, flags, shot_count);
    }

    // Only the local ship's volleys are announced; a repeated peer's shot would otherwise be sent
    // out again.
    if (shooter_objnum == local_player().objnum)
        net_fire_announce(primary_index, level, flags, shot_count);
    return shot_count;
}

// The energy is taken from the local player, whichever ship is passed.
void Laser_fire_flare(object& ship) {
    fix& energy = local_player().energy;
    if (FLARE_NEEDS_ENERGY && energy <= 0)
        return;
    energy -= difficulty_scaled_energy(Weapon_info[WEAPON_FLARE].energy_usage);
    // The last flare may cost more than is left: with 0.5 energy and a cost of 1.0, the energy
    // ends at 0 and the flare still leaves.
    if (energy <= 0) {
        energy = 0;
        if constexpr (FLARE_NEEDS_ENERGY)
            weapon_autoselect(CLASS_PRIMARY);
    }
    Laser_fire_from_gun(ship, {WEAPON_FLARE, CENTRE_GUN, true});
    net_fire_announce(NET_WEAPON_FLARE, 0, 0, 1);
}
