/*
 * Reports a reached energy centre to the guide and starts a newly made robot on its way to the
 * player.
 */
#include "world/station.h"

#include "data/tables.h"
#include "robots/ai.h"
#include "robots/ai_path.h"
#include "robots/guide.h"

void energy_centre_reached() {
    buddy_goal_reached(GOAL_REACHED_ENERGY_CENTRE);
}

void robot_start_made_ai(object& robot) {
    const int behaviour = Robot_info[robot.id].behavior;
    ai_init_object(object_number(robot), behaviour, -1);
    aipath_route_to_player(robot, MADE_ROBOT_PATH_LENGTH, true);
    // Set last, so the behaviour decides the mode whatever the calls above left there.
    ai_local(robot).mode = ai_behaviour_to_mode(behaviour);
}
