// The steps of a weapon's frame that both games take.
#pragma once

#include "world/object.h"

// At the end of its lifetime. One with a blast goes off.
void weapon_expire(object& weapon);

// One that flies too slowly to matter any more is deleted. True when it was.
bool weapon_delete_if_stalled(object& weapon);

// A fusion bolt flies at the full speed of its type.
void weapon_keep_full_speed(object& weapon);

// A homing weapon first flies straight for a moment.
bool weapon_is_homing(const object& weapon);

// The target becomes the tracked object. Also warns the local player when he is the target.
void weapon_steer_at(object& weapon, const object& target);
void weapon_limit_speed(object& weapon);

bool weapon_is_child_of(const object& weapon, int objnum);
bool weapon_is_no_older_than(const object& weapon, fix age);
