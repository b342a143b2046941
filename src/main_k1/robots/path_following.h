// The first game's robots on their paths.
#pragma once

#include "main_shared/robots/path_following.h"

// One frame of flying along the path, which is built when there is none.
void aipath_follow(object& robot, int visibility);

// A closed door that needs no key, or -1.
int ai_door_side(int segnum);
