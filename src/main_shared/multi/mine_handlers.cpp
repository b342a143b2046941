// The messages about the mine: its powerups, walls, triggers and reactor.
#include "data/ids.h"
#include "multi/handlers.h"
#include "multi/items.h"
#include "multi/multi_rules.h"
#include "multi/network.h"
#include "weapons/drops.h"
#include "weapons/laser.h"
#include "world/damage.h"
#include "world/door.h"
#include "world/reactor.h"
#include "world/trigger.h"

// The object is only flagged OF_DEAD here, not taken out of the list. The type check limits this
// message to powerups and hostages, so a number that maps to a ship or a robot changes nothing.
void multi_on_delete_object(ReceivedMessage& msg) {
    const remote_object remote = msg.shared_object();
    const int objnum = multi_local_objnum_of(remote);
    if (remote.number < 1 ||
        !(object_of_type(objnum, OBJ_POWERUP) || object_of_type(objnum, OBJ_HOSTAGE)))
        return;
    object& taken = Objects[objnum];
    taken.flags |= OF_DEAD;
    if constexpr (NETGAMES_COUNT_POWERUPS) {
        if (taken.type == OBJ_POWERUP)
            multi_count_powerup_taken(taken.id);
    }
    network_object_changed(objnum);
}

void multi_on_spawn_powerup(ReceivedMessage& msg) {
    if (!msg.names_sender() || Control_center_destroyed)
        return;
    const int powerup_id = msg.byte();
    const int segnum = msg.i16();
    const int number = msg.i16();
    const vm_vector pos = msg.vector();
    if (powerup_id >= N_powerup_types || !segment_exists(segnum) ||
        !index_in_range(number, MAX_OBJECTS))
        return;

    // Everything in the message has been read and checked by now, so a refused one leaves no
    // object behind.
    Net_create_loc = 0;
    const int objnum = object_set_contents_and_drop(msg.sender_ship(), 1, OBJ_POWERUP, powerup_id);
    if (objnum < 0)
        return;
    network_object_changed(objnum);
    // Ties the new object to the number it has on the sender's machine. Later messages name it by
    // that number, and multi_on_delete_object looks it up that way.
    multi_record_remote_objnum(objnum, {number, msg.sender});
    net_respawn_place(objnum, segnum, pos);
    if constexpr (NETGAMES_COUNT_POWERUPS)
        multi_count_powerup_added(powerup_id);
}

void multi_on_cntrlcen_destroyed(ReceivedMessage& msg) {
    const int objnum = msg.i16();
    const int destroyer = msg.i8();
    object* core = object_of_type(objnum, OBJ_CNTRLCEN);
    // An objnum of -1 is accepted and passes a null core on; other numbers must name a reactor
    // here. A repeated message stops at Control_center_destroyed.
    if (Control_center_destroyed || (!core && objnum != -1))
        return;
    multi_announce_reactor_destroyed(destroyer);
    reactor_destroyed_remote(core);
}

void multi_on_cntrlcen_fire(ReceivedMessage& msg) {
    const vm_vector direction = msg.vector();
    const int gun = msg.byte();
    const int objnum = msg.i16();
    if (gun < Reactor_gun_count && object_of_type(objnum, OBJ_CNTRLCEN))
        Laser_create_from_object(direction, Reactor_gun_points[gun], objnum, WEAPON_REACTOR, true);
}

void multi_on_open_door(ReceivedMessage& msg) {
    const int segnum = msg.i16();
    const int sidenum = msg.byte();
    wall* w = side_exists(segnum, sidenum) ? wall_of(segnum, sidenum) : nullptr;
    if (!w)
        return;
    // Blastable walls burst instead of opening, and WALL_BLASTED keeps a repeated message from
    // bursting one twice.
    if (w->type == WALL_BLASTABLE) {
        if (!(w->flags & WALL_BLASTED))
            wall_destroy_blastable(segnum, sidenum);
        return;
    }
    if (w->state != WALL_DOOR_OPENING)
        door_open(segnum, sidenum);
    // Read after door_open, so the sender's flags have the last word over whatever the wall holds
    // by then.
    if constexpr (DOOR_MESSAGES_CARRY_FLAGS)
        msg.in.u8(w->flags);
}

void multi_on_wall_hit_points(ReceivedMessage& msg) {
    const int wall_num = msg.i16();
    const fix hit_points = msg.i32();
    if (!index_in_range(wall_num, Num_walls) || hit_points < 0)
        return;
    const wall& w = Walls[wall_num];
    // The message carries what is left, not the damage, so the difference is dealt: 50 here and 30
    // in the message takes 20. A repeated or late message, with a value no lower than the local
    // one, does nothing.
    if (w.type == WALL_BLASTABLE && hit_points < w.hps)
        wall_take_damage(w.segnum, w.sidenum, w.hps - hit_points);
}

void multi_on_trigger(ReceivedMessage& msg) {
    if (!msg.names_sender())
        return;
    if (const int trigger_num = msg.byte(); trigger_num < Num_triggers)
        trigger_activate(trigger_num, msg.sender);
}
