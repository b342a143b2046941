/*
 * Runs one frame for the whole object table and supplies the steps that a game's object_frame_one
 * is put together from. object_frame_all marks surplus objects dead when the table is crowded,
 * sweeps out the dead, and then passes each living object to object_frame_one. Dying here means
 * setting OF_DEAD, so the slot keeps its contents until the next sweep. Movement and triggers can
 * end the level; after a false from either, the object must not be touched again.
 */
#include "world/object_frame.h"

#include "data/tables.h"
#include "flow/clock.h"
#include "flow/game.h"
#include "flow/levels.h"
#include "flow/pilot.h"
#include "flow/player.h"
#include "misc/error.h"
#include "render/morph.h"
#include "robots/ai.h"
#include "weapons/explosion.h"
#include "weapons/laser.h"
#include "weapons/powerup.h"
#include "world/flight.h"
#include "world/geometry.h"
#include "world/physics.h"
#include "world/player_death.h"
#include "world/reactor.h"
#include "world/station.h"
#include "world/trigger.h"

namespace {

constexpr int Object_reclaim_threshold = 330;
constexpr fix STATION_ENERGY_LIMIT = 100.0_fix;

// Ships are never deleted: the local one dies a longer death, the others are their owners' affair.
void object_sweep_dead() {
    bool death_started = false;
    for (int objnum = 0; objnum <= Highest_object_index; ++objnum) {
        object& obj = Objects[objnum];
        if (obj.type == OBJ_NONE || !(obj.flags & OF_DEAD))
            continue;
        if (obj.type != OBJ_PLAYER) {
            object_delete(objnum);
        } else if (obj.id == Player_num && !death_started) {
            player_death_start(obj);
            death_started = true;
        }
    }
}

void apply_levelling_option() {
    uint16_t& flags = ConsoleObject->mtype.phys_info.flags;
    if (Auto_leveling_on)
        flags |= PF_LEVELLING;
    else
        flags &= ~PF_LEVELLING;
}

bool run_robot(object& robot) {
    if (Game_suspended & SUSPEND_ROBOTS)
        return false;
    ai_robot_frame(robot);
    return true;
}

void spin(object& obj) {
    const vm_vector turn = vm_vec_copy_scale(obj.mtype.spin_rate, FrameTime);
    const vm_angles angles{.pitch = static_cast<fix_angle>(turn.x),
                           .bank = static_cast<fix_angle>(turn.z),
                           .heading = static_cast<fix_angle>(turn.y)};
    obj.orient = vm_matrix_multiply(obj.orient, vm_angles_to_matrix(angles));
    // The product of each frame is rounded, and without this the errors would add up until the
    // matrix skews or scales the object.
    matrix_reorthogonalize(obj.orient);
}

}  // namespace

void object_frame_all() {
    if (Highest_object_index > Object_reclaim_threshold)
        object_reclaim_slots(Object_reclaim_threshold);
    // Comes after the reclaim, which only sets OF_DEAD, so that the slots it chose are emptied in
    // this same frame.
    object_sweep_dead();
    apply_levelling_option();
    // Highest_object_index is read anew on each turn, so an object made in a higher slot gets its
    // first frame now; one made in a slot already passed waits for the next.
    for (int objnum = 0; objnum <= Highest_object_index; ++objnum) {
        object& obj = Objects[objnum];
        if (obj.type != OBJ_NONE && !(obj.flags & OF_DEAD))
            object_frame_one(obj);
    }
}

bool object_is_local_ship(const object& obj) {
    return obj.type == OBJ_PLAYER && obj.id == Player_num;
}

void ship_take_station_energy(const object& ship) {
    fix& energy = local_player().energy;
    // Asks for no more than the room left: at 60 energy, for 40. Above 100 the room is negative,
    // and the test below keeps the ship from losing energy here.
    const fix gained = station_give_energy(ship.segnum, STATION_ENERGY_LIMIT - energy);
    if (gained > 0)
        energy += gained;
}

bool object_run_control(object& obj) {
    switch (obj.control_type) {
    case CT_NONE:
    case CT_LIGHT:
    case CT_REMOTE:
        break;
    case CT_AI:
        return run_robot(obj);
    case CT_MORPH:
        // The morph goes on even while the robots are suspended; only the AI behind it stops.
        morph_frame(obj);
        return run_robot(obj);
    case CT_EXPLOSION:
        explosion_frame(obj);
        break;
    case CT_FLYING:
        player_apply_flight_controls(obj);
        break;
    case CT_WEAPON:
        Laser_weapon_frame(obj);
        break;
    case CT_POWERUP:
    case CT_POWERUP_ALT:
        powerup_animate(obj);
        break;
    case CT_DEBRIS:
        debris_frame(obj);
        break;
    case CT_CNTRLCEN:
        reactor_frame(obj);
        break;
    default:
        fatal_error("Unknown control type %d in object %i, sig/type/id = %i/%i/%i",
                    obj.control_type, object_number(obj), obj.signature, obj.type, obj.id);
    }
    return true;
}

void object_expire(object& obj) {
    // A weapon's own frame may have let it go off already; it must not go off a second time.
    if (obj.flags & OF_DEAD)
        return;
    // Set before the blast, so that if the blast leads back here for the same weapon, the test
    // above ends it.
    obj.flags |= OF_DEAD;
    if (obj.type == OBJ_WEAPON && Weapon_info[obj.id].damage_radius != 0)
        weapon_area_explosion(obj, obj.pos);
}

bool object_run_movement(object& obj) {
    // Must exist before the move, so that left() can tell of a level change made during it.
    const LevelWatch level;
    if (obj.movement_type == MT_PHYSICS)
        physics_move_object(obj);
    else if (obj.movement_type == MT_SPINNING)
        spin(obj);
    return !level.left();
}

bool ship_cross_triggers(const object& ship) {
    const LevelWatch level;
    // Takes the segments in neighbouring pairs: 4, 7, 9 gives the side of 4 towards 7, then that
    // of 7 towards 9. With fewer than two segments nothing is crossed.
    for (int i = 0; i + 1 < Player_move_segment_count; ++i) {
        const int segnum = Player_move_segments[i];
        const int sidenum = segment_connecting_side(Player_move_segments[i + 1], segnum);
        if (sidenum == -1)
            continue;
        trigger_side_crossed(segnum, sidenum, object_number(ship));
        // The remaining segment numbers belong to the old level and would name the wrong sides in
        // the new one.
        if (level.left())
            return false;
    }
    return true;
}
