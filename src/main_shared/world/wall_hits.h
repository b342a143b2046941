// What happens when an object meets a side of the mine.
#pragma once

#include "world/object.h"

void collide_object_wall(object& obj, fix hit_speed, int segnum, int sidenum, const vm_vector& point);

// The object slides along the side.
void collide_player_wall(object& obj, int segnum, int sidenum, const vm_vector& point);

// True when the side's overlay was destroyed.
bool side_blow_up_monitor(int segnum, int sidenum, const vm_vector& point, const object* blower, bool force);
