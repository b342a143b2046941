// Damage to ships, robots and the reactor.
#pragma once

#include "world/object.h"

void player_take_damage(object& ship, object* killer, fix damage);

// True when the robot died. The killer may be -1.
bool robot_take_damage(object& robot, fix damage, int killer_objnum);

void reactor_take_damage(object& core, fix damage, int attacker_objnum);

// Another player has destroyed it. Null on a level that has none.
void reactor_destroyed_remote(object* core);
