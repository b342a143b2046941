#include "world/station.h"

#include "data/ids.h"
#include "robots/ai.h"
#include "robots/ai_path.h"

void robot_start_made_ai(object& robot) {
    const bool flees = robot.id == ROBOT_BOMB_LAYER;
    ai_init_object(object_number(robot), flees ? AIB_FLEE : AIB_NORMAL, -1);
    aipath_wander_route(robot, MADE_ROBOT_PATH_LENGTH);
    if (flees)
        ai_local(robot).mode = AIM_FLEE;
}
