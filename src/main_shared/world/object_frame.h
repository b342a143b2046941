// One frame of every object's control and movement.
#pragma once

#include "world/object.h"

void object_frame_all();
void object_frame_one(object& obj);
