/*
 * Carries out a shared robot's death on this machine and sends word of it to the others; received
 * words pass through the same function as direct calls, so its checks make a repeated word
 * harmless.
 */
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
    const bool is_boss = Robot_info[robot->id].boss_flag != 0;
    // A dying boss is not blowing up yet, and every later word of its death would drop its
    // contents again.
    if (is_boss && Boss_dying)
        return false;
    network_object_changed(objnum);
    multi_drop_robot_contents(*robot);

    // A boss starts a death sequence of its own, during which Boss_dying guards against a second
    // start.
    if (is_boss)
        boss_start_dying(*robot);
    else
        object_explode(*robot, STANDARD_EXPLOSION_DELAY);
    return true;
}

// Killer first, then robot: this order is the layout of the message.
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
