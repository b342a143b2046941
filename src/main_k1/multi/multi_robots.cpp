#include "multi/multi_robots.h"

#include "data/tables.h"
#include "multi/network.h"
#include "multi/robot_slots.h"
#include "robots/boss.h"
#include "weapons/explosion.h"
#include "world/damage.h"

bool multi_destroy_robot(int objnum, int /*killer_objnum*/) {
    object* robot = object_of_type(objnum, OBJ_ROBOT);
    if (!robot || (robot->flags & OF_BLOWING_UP))
        return false;
    network_object_changed(objnum);
    multi_drop_robot_contents(*robot);

    if (!Robot_info[robot->id].boss_flag)
        object_explode(*robot, STANDARD_EXPLOSION_DELAY);
    else if (!Boss_dying)
        boss_start_dying(*robot);
    else
        return false;
    return true;
}

void multi_send_robot_destroyed(int objnum, int killer_objnum) {
    Message(MULTI_ROBOT_DESTROYED)
        .sender()
        .shared_object(killer_objnum)
        .shared_object(objnum)
        .send();
    multi_robot_free_slot(objnum);
}

bool multi_destroy_robot_as_told(int objnum, int killer_objnum, ReceivedMessage& /*rest*/) {
    return multi_destroy_robot(objnum, killer_objnum);
}

void multi_boss_forget_hit() {
    Boss_hit_this_frame = false;
}
