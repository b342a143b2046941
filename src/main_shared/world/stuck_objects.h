// Flares that stick in doors, and go when the door opens.
#pragma once

#include "world/object.h"

void stuck_objects_init();
void stuck_object_add(object& obj, int segnum, int sidenum);
void stuck_objects_age();
void stuck_objects_remove_for_wall(int wall_num);
void stuck_objects_release();
