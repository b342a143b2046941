// A shared robot's death.
#pragma once

#include "main_shared/multi/multi_robots.h"

// False when it is no robot, or is blowing up already.
bool multi_destroy_robot(int objnum, int killer_objnum);
void multi_send_robot_destroyed(int objnum, int killer_objnum);
