// The end of a shared robot.
#pragma once

#include "main_shared/multi/multi_robots.h"

// False when it cannot be destroyed here.
bool multi_destroy_robot(int objnum, int killer_objnum, bool is_thief);
void multi_send_robot_destroyed(int objnum, int killer_objnum, bool is_thief);
