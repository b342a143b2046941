// The first game's frame of one object, and what a restart clears away.
#include "world/object.h"

#include "data/ids.h"
#include "flow/clock.h"
#include "world/object_frame.h"

void object_frame_one(object& obj) {
    const int previous_segnum = obj.segnum;
    obj.last_pos = obj.pos;
    if (object_is_local_ship(obj))
        ship_take_station_energy(obj);
    if (obj.lifeleft != IMMORTAL_LIFE)
        obj.lifeleft -= FrameTime;

    object_run_control(obj);  // a suspended robot stops thinking, but drifts on
    if (obj.lifeleft < 0)
        object_expire(obj);
    if (obj.type == OBJ_NONE || (obj.flags & OF_DEAD))
        return;

    if (!object_run_movement(obj))
        return;
    if (obj.type == OBJ_PLAYER && obj.movement_type == MT_PHYSICS && obj.segnum != previous_segnum)
        ship_cross_triggers(obj);
}

bool weapon_is_transient(const object& weapon, bool all) {
    return all || weapon.id != WEAPON_PROXIMITY;
}
