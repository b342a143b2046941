/*
 * Runs one object through its frame: special segments, life, control, movement, and then the
 * effects that depend on where it has moved. Control, expiry, movement and crossed triggers can
 * each end the object, so the frame stops as soon as one of them does. Flight control asks for an
 * afterburner puff through Afterburner_blob_pending, which is answered after the movement. Two
 * tables outlast the frame: the falls' sound for each player and the last puff for each weapon
 * object.
 */
#include "world/object_frame.h"

#include <utility>

#include "data/tables.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/player.h"
#include "multi/senders.h"
#include "sound/digi.h"
#include "weapons/explosion.h"
#include "weapons/laser.h"
#include "world/geometry.h"
#include "world/goals.h"
#include "world/trigger.h"
#include "world/wall.h"
#include "world/wall_hits.h"

namespace {

constexpr fix FALLS_SOUND_RANGE = 256.0_fix;
constexpr fix AFTERBURNER_BLOB_SIZE = 2.5_fix;

// Per player: the sound of a lava fall or a waterfall is attached to the ship.
std::array<bool, MAX_PLAYERS> Volatile_sound_on;

// Per weapon object: when it left its last puff.
std::array<fix, MAX_OBJECTS> Weapon_trail_time;

void visit_special_segment(const object& ship) {
    if (game_is(GM_CAPTURE))
        goal_check_flag(ship.segnum);
    if (game_is(GM_HOARD))
        goal_check_hoard(ship.segnum);
    ship_take_station_energy(ship);
}

// Falls of lava and water are illusion walls, which the physics flies through without a word.
void touch_falls(object& ship) {
    const int objnum = object_number(ship);
    const int segnum = ship.segnum;
    const int sides_touched = get_seg_masks(ship.pos, segnum, ship.size).side_mask;
    bool& sound_on = Volatile_sound_on[ship.id];
    bool in_contact = false;
    for (int sidenum = 0; sidenum < SIDES_PER_SEGMENT; ++sidenum) {
        const wall* fall = wall_of(segnum, sidenum);
        // The shift binds tighter than the mask, so this tests the bit of this side.
        if (!(sides_touched & 1 << sidenum) || !fall || fall->type != WALL_ILLUSION)
            continue;
        const volatile_contact contact = side_volatile_damage(ship, segnum, sidenum, ship.pos);
        if (contact == TOUCHED_NOTHING)
            continue;
        in_contact = true;
        // A ship may touch several falls at once, but only the first contact starts the sound; the
        // flag then holds until a frame without contact.
        if (!std::exchange(sound_on, true)) {
            const int sound =
                contact == TOUCHED_LAVA ? SOUND_INSIDE_LAVAFALL : SOUND_INSIDE_WATERFALL;
            digi_attach_to_object_ex(sound, objnum, true, F1_0, FALLS_SOUND_RANGE, -1, -1);
        }
    }
    if (!in_contact && std::exchange(sound_on, false))
        digi_unlink_object_sounds(objnum);
}

void stop_at_exit(object& missile, int previous_segnum) {
    const int sidenum = segment_connecting_side(missile.segnum, previous_segnum);
    // A missile that passed through more than one segment in a frame may have no side in common
    // with its old one, and then no exit is looked for.
    const wall* crossed = sidenum == -1 ? nullptr : wall_of(previous_segnum, sidenum);
    // Life 0 has not yet expired here. The next frame takes FrameTime off, and the negative result
    // ends the missile.
    if (crossed && crossed->trigger < Num_triggers && Triggers[crossed->trigger].type == TT_EXIT)
        missile.lifeleft = 0;
}

void leave_afterburner_blobs(const object& ship) {
    object_create_small_explosions(ship, 2, AFTERBURNER_BLOB_SIZE, -1);
    if (game_is(GM_MULTI))
        multi_send_afterburner_blob();
}

// Between speeds 40 and 200 a period covers 13 units of flight, so the spacing of the puffs stays
// even; outside that range the period is fixed.
fix trail_period(fix speed) {
    if (speed > 200.0_fix)
        return F1_0 / 16;
    return speed > 40.0_fix ? fix_div(13.0_fix, speed) : F1_0 / 4;
}

// Netgames make do with a thinner and shorter trail.
void leave_trail(const object& weapon) {
    const fix period = trail_period(vm_vec_mag_quick(weapon.mtype.phys_info.velocity));
    const fix interval = game_is(GM_MULTI) ? period : period / 2;
    // At speed 100 the period is 0.13 s. Alone, puffs come every 0.065 s and last 0.39 s; in a
    // netgame they come every 0.13 s and last 0.195 s.
    const fix lifetime = game_is(GM_MULTI) ? 3 * period / 2 : 3 * period;
    fix& last_puff = Weapon_trail_time[object_number(weapon)];
    // A time ahead of the clock is left over from before the clock was set back; without the
    // second test the trail would stay away until the clock caught up.
    if (last_puff + interval < Game_clock || last_puff > Game_clock) {
        const fix size = fix_from_int(Weapon_info[weapon.id].afterburner_size) / 16;
        object_create_small_explosions(weapon, 1, size, lifetime);
        last_puff = Game_clock;
    }
}

}  // namespace

void object_frame_one(object& obj) {
    const int previous_segnum = obj.segnum;
    obj.last_pos = obj.pos;
    if (object_is_local_ship(obj))
        visit_special_segment(obj);
    if (obj.lifeleft != IMMORTAL_LIFE && obj.lifeleft != FIXED_LIFE)
        obj.lifeleft -= FrameTime;

    // Cleared before control runs, so that a request left by an earlier object is not answered
    // here.
    Afterburner_blob_pending = false;
    if (!object_run_control(obj))
        return;
    if (obj.lifeleft < 0) {
        object_expire(obj);
        if (obj.type == OBJ_ROBOT)
            object_explode(obj, 0);
    }
    // Expiry may have freed the object or marked it dead, and then it must not move.
    if (obj.type == OBJ_NONE || (obj.flags & OF_DEAD))
        return;

    if (!object_run_movement(obj))
        return;
    const bool changed_segment = obj.segnum != previous_segnum;
    if (obj.type == OBJ_PLAYER && obj.movement_type == MT_PHYSICS) {
        if (changed_segment && !ship_cross_triggers(obj))
            return;
        touch_falls(obj);
    }
    // With no guided missile in flight the pointer is null and matches no object.
    if (changed_segment && &obj == guided_missile_of(Player_num))
        stop_at_exit(obj, previous_segnum);
    if (std::exchange(Afterburner_blob_pending, false))
        leave_afterburner_blobs(obj);
    if (obj.type == OBJ_WEAPON && Weapon_info[obj.id].afterburner_size != 0)
        leave_trail(obj);
}
