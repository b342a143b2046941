// The steps of a weapon's frame that both games take.
#pragma once

#include "world/object.h"

// At the end of its lifetime. One with a blast goes off.
void weapon_expire(object& weapon);

// A homing weapon first flies straight for a moment.
bool weapon_is_homing(const object& weapon);

// Also warns the local player when he is the target.
void weapon_steer_at(object& weapon, const object& target);
void weapon_limit_speed(object& weapon);

bool weapon_is_child_of(const object& weapon, int objnum);
bool weapon_is_no_older_than(const object& weapon, fix age);
