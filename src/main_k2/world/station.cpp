#include "world/station.h"

#include "data/tables.h"
#include "flow/clock.h"
#include "robots/ai.h"
#include "robots/ai_path.h"
#include "robots/guide.h"

namespace {

constexpr fix REFUEL_SOUND_GAP = 0.25_fix;
constexpr int MADE_ROBOT_PATH_LENGTH = 6;

fix Station_sound_time;

}  // namespace

void energy_centre_reached() {
    buddy_goal_reached(GOAL_REACHED_ENERGY_CENTRE);
}

bool refuel_sound_is_due() {
    if (Game_clock < Station_sound_time)
        Station_sound_time = 0;
    if (Game_clock <= Station_sound_time + REFUEL_SOUND_GAP)
        return false;
    Station_sound_time = Game_clock;
    return true;
}

void robot_start_made_ai(object& robot) {
    const int behaviour = Robot_info[robot.id].behavior;
    ai_init_object(object_number(robot), behaviour, -1);
    aipath_route_to_player(robot, MADE_ROBOT_PATH_LENGTH, true);
    ai_local(robot).mode = ai_behaviour_to_mode(behaviour);
}
