/*
 * Ends a shared robot on this machine and tells the others, and takes over the table of controlled
 * robots from a message. multi_destroy_robot does the work for local and reported deaths alike,
 * and its result says whether this call began the end. The first call marks the robot as dying or
 * blowing up, so a repeated report finds it so and changes nothing.
 */
#include "multi/multi_robots.h"

#include "data/tables.h"
#include "multi/handlers.h"
#include "multi/network.h"
#include "multi/robot_slots.h"
#include "robots/boss.h"
#include "robots/thief.h"
#include "world/damage.h"

namespace {

// The robot's contents are tried first. If that yields nothing and nobody owns the robot, the
// master alone sends drops for it, so that they are not made once per machine.
void drop_contents(object& robot) {
    if (!multi_drop_robot_contents(robot) && robot_owner(robot) == NO_OWNER &&
        network_local_is_master())
        multi_send_robot_drops(object_number(robot));
}

// Every machine that saw its shields fall sends word of its death, and the later words find it
// dying already: they must not drop its contents, score it or start its roll again.
bool is_dying(const object& robot) {
    // A boss is also known by Boss_dying, which is one flag for the whole level.
    return robot.ctype.ai_info.dying_start_time != 0 ||
           (Robot_info[robot.id].boss_flag && Boss_dying);
}

}  // namespace

bool multi_destroy_robot(int objnum, int /*killer_objnum*/, bool is_thief) {
    object* robot = object_of_type(objnum, OBJ_ROBOT);
    if (!robot || (robot->flags & OF_BLOWING_UP) || is_dying(*robot))
        return false;
    network_object_changed(objnum);
    // Contents and stolen items are dropped before the robot meets its end, while the object is
    // still whole.
    drop_contents(*robot);

    if (is_thief || Robot_info[robot->id].thief)
        thief_drop_stolen_items(*robot);
    robot_meet_its_end(*robot);
    return true;
}

void multi_send_robot_destroyed(int objnum, int killer_objnum, bool is_thief) {
    Message(MULTI_ROBOT_DESTROYED)
        .sender()
        .shared_object(killer_objnum)
        .shared_object(objnum)
        .byte(is_thief)
        .send();
    multi_robot_free_slot(objnum);
}

// The byte left to read is the is_thief that multi_send_robot_destroyed puts last.
bool multi_destroy_robot_as_told(int objnum, int killer_objnum, ReceivedMessage& rest) {
    return multi_destroy_robot(objnum, killer_objnum, rest.byte() != 0);
}

void multi_boss_forget_hit() {
    boss_reset_hit_time();
}

// Everything is read and checked before a table is touched, so a message with one bad entry
// changes nothing.
void multi_on_robot_slots(ReceivedMessage& msg) {
    if (msg.i8() != Player_num)
        return;
    // The order is that of the message. Seven tables of five four-byte entries make 140 bytes, and
    // with the type and the player number 142, the length in message_length.
    const std::array tables{&Robot_slot_object,       &Robot_slot_agitation,
                            &Robot_slot_claim_time,   &Robot_slot_last_send,
                            &Robot_slot_last_request, &Robot_slot_pos_pending,
                            &Robot_slot_fire_pending};
    std::array<per_robot_slot<int>, 7> received{};
    for (auto& table : received) {
        for (int& entry : table)
            entry = msg.i32();
    }

    const auto& [objects, agitations, claims, sends, requests, positions, shots] = received;
    for (int slot = 0; slot < MAX_ROBOTS_CONTROLLED; slot++) {
        // An object of -1 marks an empty slot; any other must be a robot here. Pending positions
        // run from 0 to 2, and pending shots are 0 or 1.
        if ((objects[slot] != -1 && !object_of_type(objects[slot], OBJ_ROBOT)) ||
            !index_in_range(positions[slot], 3) || !index_in_range(shots[slot], 2))
            return;
    }
    for (size_t i = 0; i < tables.size(); i++)
        *tables[i] = received[i];
}
